#include "gimmicks/tubes/tube.h"

#include "art/gimmicks/tubes.h"
#include "core/camera/triggers.h"
#include "gimmicks/bombs/combo_bomb.h"
#include "gimmicks/heading.h"
#include "gimmicks/ride_kit.h"
#include "stage/arena/walls.h"

namespace qp {
namespace {

bool ridesTube(const Player& pyxa) { return inGimmick(pyxa, PlayerGimmick_Tube); }
bool isHeaded(const Player& pyxa, Heading way) { return pyxa.cannonDirX == way.x && pyxa.cannonDirY == way.y; }

// Whether a bomb is in the piece, or on its way through it.
bool admitsBomb(const Instance& piece, Heading entry) {
    for (const oComboBomb& bomb : each<oComboBomb>()) {
        if (Heading{sign(bomb.velX), sign(bomb.velY)} == entry || overlaps(piece, bomb)) return true;
    }
    return false;
}

// A piece that takes her in and sends her on.
struct TubePiece : class_active {
    virtual Heading entry() const = 0;
    // Takes her if she is where it wants her, and says whether it is open to her.
    virtual bool admit(Player& pyxa) = 0;

    void step() override {
        constexpr Real wakesWithin = 128;
        if (gameIsPaused()) return;
        oPlayer* pyxa = first<oPlayer>();
        if (!pyxa || gapBetween(*this, *pyxa) >= wakesWithin) {
            solid = !pyxa;
            return;
        }
        const bool open = !PlayerIsWarping() && admit(*pyxa);
        solid = !open && !overlaps(*this, *pyxa) && !admitsBomb(*this, entry());
    }

    // Whether it would overlap her if it lay that much further along her way in.
    bool reaches(const Player& pyxa, Real along) const {
        return overlaps({*this, x + along * entry().x, y + along * entry().y}, pyxa);
    }

    void centre(Player& pyxa, Heading way) {
        depth = pyxa.depth - 20;
        pyxa.x = x;
        pyxa.y = y;
        pyxa.cannonDirX = way.x;
        pyxa.cannonDirY = way.y;
    }

    void send(Player& pyxa, Heading way) {
        centre(pyxa, way);
        startGimmick(pyxa, PlayerGimmick_Tube);
    }
};

// A bend takes her once her front has passed its middle.
constexpr Real bendDepth = 32;

// The mouth, which leads along its angle.
struct oTubeStart : TubePiece {
    oTubeStart() { sprite = sTubeStart; }

    Heading entry() const override { return headingOf(rotation); }

    void step() override {
        if (gameIsPaused()) return;
        if (touching<oArenaWall>(*this)) {
            solid = true;
        } else if (!touchingSolid(*this)) {
            TubePiece::step();
        }
    }

    bool admit(Player& pyxa) override {
        constexpr Real fast = 20.1;
        const Heading way = entry();
        const bool asked = (way.x != 0 && pyxa.heldX() == way.x) || (way.y != 0 && pyxa.heldY() == way.y);
        if (pyxa.dashDodge || !(asked || headingOfMotion(pyxa).agreesOnAnAxis(way))) return false;

        const Real suction = max(abs(pyxa.velX + pyxa.addlX), abs(pyxa.velY + pyxa.addlY)) >= fast ? 16 : 8;
        if ((reaches(pyxa, -suction) || reaches(pyxa, 0)) && !(ridesTube(pyxa) && isHeaded(pyxa, way))) {
            send(pyxa, way);
            faceAlong(pyxa, way.x);
        }
        return true;
    }
};

// Unturned, she comes up into it and leaves to the right. Upside down, she comes down into it.
struct oTubeCorner : TubePiece {
    oTubeCorner() { sprite = sTubeCorner; }

    Heading entry() const override { return headingOf(rotation + 90 * sign(scaleY)); }

    bool admit(Player& pyxa) override {
        if (!ridesTube(pyxa) && headingOfMotion(pyxa) != entry()) return false;
        if (reaches(pyxa, bendDepth) && !isHeaded(pyxa, headingOf(rotation))) send(pyxa, headingOf(rotation));
        return true;
    }
};

// A fork, where she waits until she taps a way. Unturned, she comes up into it and can go left or right.
struct oTube2Way : TubePiece {
    int cooldown = 0;  // it lets her leave

    oTube2Way() { sprite = sTube2Way; }

    Heading entry() const override { return headingOf(rotation + 90); }
    virtual bool leads(Heading way) const { return way == headingOf(rotation) || way == headingOf(rotation + 180); }

    void step() override {
        if (!gameIsPaused()) countDown(cooldown);
        TubePiece::step();
    }

    bool admit(Player& pyxa) override {
        const bool open = headingOfMotion(pyxa) == entry();
        if (cooldown == 0 && reaches(pyxa, bendDepth)) askTheWay(pyxa);
        return open;
    }

    void askTheWay(Player& pyxa) {
        PlayerFreeze();
        centre(pyxa, {});
        const ScopedValue listening(pyxa.hasControl, true);
        PlayerInputCheck(pyxa);

        const Heading tapped{pyxa.key_right_tap - pyxa.key_left_tap, pyxa.key_down_tap - pyxa.key_up_tap};
        for (const Heading way : {Heading{tapped.x, 0}, Heading{0, tapped.y}}) {
            if (!leads(way)) continue;
            cooldown = 30;
            return send(pyxa, way);
        }
    }
};

// A fork where she can also go straight on.
struct oTube3Way : oTube2Way {
    oTube3Way() { sprite = sTube3Way; }

    bool leads(Heading way) const override { return way == entry() || oTube2Way::leads(way); }
};

void shootOut(Player& pyxa, Heading way) {
    endGimmick(pyxa);
    pyxa.state = PLAYER_STATE_DASH;
    pyxa.dashDirX = way.x;
    pyxa.dashDirY = way.y;
    pyxa.committedDash = false;
    pyxa.dashFrames = 1;
    pyxa.dashSpeed = 32;
    pyxa.noControlFrames = 5;
    PlayerState_Dash(pyxa);
    if (!pyxa.downJumpGimmickPersist) return;

    // She went in as a meteor, and comes out as one.
    PlayerState_Dash(pyxa);
    PlayerState_Dash(pyxa);
    pyxa.state = PLAYER_STATE_ATTACK;
    pyxa.attackScript = SPATK_MeteorSpin;
    pyxa.elapsedATKFrames = 1;
    SPATK_MeteorSpin(pyxa);
}

// The way out, which shoots her along its angle in a free dash.
struct oTubeStop : class_active {
    oTubeStop() { sprite = sTubeStop; }

    void step() override {
        if (gameIsPaused()) return;
        oPlayer* pyxa = first<oPlayer>();
        const bool riding = pyxa && ridesTube(*pyxa), inside = pyxa && overlaps(*this, *pyxa);
        solid = !riding && !inside && !admitsBomb(*this, headingOf(rotation));
        if (riding) depth = pyxa->depth - 10;
        if (riding && inside) shootOut(*pyxa, headingOf(rotation));
    }
};

}  // namespace

void PlayerGimmick_Tube(Player& self) {
    constexpr Real cameraLead = 384;
    if (holdsMomentum(self)) keepMomentumAlive(self);
    self.rezDecayOverride = self.maxoutOverride = true;
    self.gimmickSprite = ballPose.of(self);
    PlayerButtonReset(self);
    atLeast(self.noControlFrames, 3);
    atLeast(self.recoveryFrames, 5);

    const Real speed = self.hyperForm() ? 30 : self.momentumFrames > 0 ? 21.44 : 16;
    self.velX = self.cannonDirX * speed;
    self.velY = self.cannonDirY * speed;
    self.addlX = self.addlY = self.grav = 0;
    self.gravTimer = 5;
    headAlong(self, self.cannonDirX);

    if (touching<class_camFocus>(self)) return;
    camera().tempOffsetX = cameraLead * camera().currentZoom * self.cannonDirX;
    camera().tempOffsetY = cameraLead * camera().currentZoom * self.cannonDirY;
}
NAME_SCRIPT(PlayerGimmick_Tube, "TUBE");

REGISTER_KIND(oTubeStart);
REGISTER_KIND(oTubeCorner);
REGISTER_KIND(oTube2Way);
REGISTER_KIND(oTube3Way);
REGISTER_KIND(oTubeStop);

}  // namespace qp
