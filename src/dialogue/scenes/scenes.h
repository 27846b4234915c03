// The first steps of the story's scenes, for the rooms, goals and room starts that begin them.
#pragma once

namespace qp {

// A new game: Ogenna's call, and waking up in the simulation.
void CUT_Intro();
void CUT_TutorialIntro_0();
// The dodge lesson of East Highway.
void CUT_KS();
// Deradu, after the goal of the spire.
void CUT_FEncounter1_Start();
// The way down to the tunnels, and who waits there.
void CUT_HUB_Intro_01();
// Deradu turns up in the tunnels once the Origin Seed is open.
void CUT_HUB_OGN_Unlock_01();
// Deradu's research, inside the Origin Seed, before her fight.
void CUT_FRA_Intro_01();
// Deradu's fight: her brute's first words, started as it lands, and her fusion, which the rows of her fighter's
// entrance start. The rows of their talks call the later steps; the two ends are also the skips.
void CUT_FRA1_B1();
void CUT_FRA1_B1_2();
void CUT_FRA1_B1_End();
void CUT_FRA2_B2();
void CUT_FRA2_B2_2();
void CUT_FRA2_B2_End();
// At the Seed's centre, after Deradu: Ogenna gets her body back, and Zevuv shows himself to one who holds an A-shard;
// the gate between the two sends anyone else off for one.
void CUT_VDH_Intro_01();
void CUT_VDH_UnlockCheck();
// The end of Zevuv's bridge: the scene at the shore, which arms the goal, and the ending that the goal runs after the
// clear (and a rewatch at once), which leads on to the final battle's opening.
void CUT_VDH_Goal_01();
void CUT_VDH_Goal_02();
// The final battle's opening: Pyxa drives Zevuv through every district and up into the last sky.
void CUT_CSH_Intro_01();
// Zizu at the top of the heat core: before her fight, after her first KO, and after her second. The rows of her talks
// call the two ends.
void CUT_HD4_B0();
void CUT_HD4_B2();
void CUT_HD4_B2_End();
void CUT_HD4_B3();
void CUT_HD4_B3_End();
// Soma at the heart of Server Central: Genevict's arena before her fight, his thirty blows and her entrance, her
// breather after her first KO, and the two of them leaving after her second. The rows of their talks call the rest.
void CUT_PD4_B1();
void CUT_PD4_B1_End();
void CUT_PD4_B2();
void CUT_PD4_B2_2();
void CUT_PD4_B2_3();
void CUT_PD4_B3();
void CUT_PD4_B3_End();
void CUT_PD4_B4();
void CUT_PD4_B4_End();
void CUT_PD4_B5();
void CUT_PD4_B5_End();
// Daruv's shrine in Everfrozen: the mirror that draws Pyxa in, the frost she breaks before the fight, and Daruv's
// breather after her first KO. The rows of their talks call the later steps.
void CUT_TD4_D1();
void CUT_TD4_D1_2();
void CUT_TD4_D1_3();
void CUT_TD4_B1();
void CUT_TD4_B1_End();
void CUT_TD4_B2();
void CUT_TD4_B2_2();
void CUT_TD4_B2_End();
// Zavo on her flagship: before her fight, after her first KO, and after her second. The rows of her talks call the
// later steps.
void CUT_ND4_B1();
void CUT_ND4_B3();
void CUT_ND4_B4();
// Rudez on her bridge: the talk before the fight, whose last row calls her change into her fighting form (also its
// skip); her parting line when the fight ends; and the shadow at the goal, which leaves for the goal's target.
void CUT_RUDEZ_1();
void CUT_NYABOSS_START();
void CUT_RUDEZ_2();
void CUT_RUDEZ_GOAL();
// Cosmic Hazard: the title card, which waits for Ogenna's word at the start; the scene after Zevuv's last form, whose
// rows call the darkening and Pyxa's burst of power, and which ends in the climb; and the ending after the goal.
void CUT_CSH_Level_0();
void CUT_CSH_PreQTE();
void CUT_CSH_PreQTE_2();
void CUT_CSH_PreQTE_3();
void CUT_CSH_PreQTE_End();
void CUT_CSHEnd();
void CUT_CSHEnd_End();
// Hazard Railway: the train stops, and she runs on by herself...
void HX1_StopGroundScroll();
// ...until BASTION breaks out of its wagon.
void CUT_HX1_Start();
// The Pseudonatural Preserve: VAZADEROZ leaps out of the clearing and away...
void CUT_PS1_Drill();
// ...and at the quarry's rim comes down on her and drills her through the floor.
void CUT_PS1_Drill2();
// The Gale Gauntlet: braced on its launch deck until the wind pads fire her into the sky, and the short way into the
// flight for every other mode and for the skip.
void CUT_ND1_0();
void CUT_ND1_End();
// The Sky Fleet: the last fight over the fleet won, Zavo catches Pyxa in mid-air, and a laser from her ships knocks
// Pyxa down onto the goal.
void CUT_ND3_1();
// What a scene trigger starts if its room names nothing: a short trial of the runner.
void CUT_Test_Start();

// The hidden rooms' pickup that makes her pull a face: the talk after it, whose row makes her fade away.
void CUT_MEME();

}  // namespace qp
