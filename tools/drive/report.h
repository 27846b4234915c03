#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace qp {
struct oPlayer;
}

namespace qp::drive {

// Watches the current world from frame to frame, and sums the run up.
class Report {
public:
    void noteRoom();
    void noteFrame(std::chrono::nanoseconds duration);
    // How long entering the chosen room took, placing and starting everyone in it.
    void noteEntry(std::chrono::nanoseconds duration);

    int frames() const { return static_cast<int>(frameMicros_.size()); }
    bool clearedAny() const { return !cleared_.empty(); }
    int framesWithoutControl() const { return framesWithoutControl_; }
    // On one line.
    std::string json() const;

private:
    void noteHurt(const oPlayer* pyxa);
    void noteTalk();

    std::vector<std::string> rooms_;
    std::vector<std::string> cleared_;
    // The key of every conversation that opened, scenes' and triggers' alike, in order.
    std::vector<std::string> talks_;
    int talkLine_ = -1;
    int roomsEntered_ = 0;
    int lastCleared_ = 0;  // as a count of rooms entered
    std::vector<double> frameMicros_;
    double entryMicros_ = 0;
    // Stretches of frames in which she was there but her input was wiped; a stuck lock shows as a long one.
    int framesWithoutControl_ = 0;
    int longestWithoutControl_ = 0;
    // What hurt her, and where she fell: the measure of a room's fairness.
    std::map<std::string, int> hitsBy_;
    std::vector<std::pair<int, int>> deaths_;
    bool wasHit_ = false, wasDead_ = false;
};

}  // namespace qp::drive
