// PlayerTurn: whose move it is during a task. Either the player is asked
// something (a paper to mark, a hand to choose, an answer to judge, a
// hallway student to judge, a cheater to catch) and the band at the top
// says what, or the player is only watching (the walk to the desk, the
// reactions after a verdict, the hallway glide, a caught cheater leaving):
// then the band is clear, and a tap that lands on no button, or Space or
// Enter, plays the rest of the wait at kHurryTimeScale. Without a tap every
// wait keeps its own length.
//
//     PlayerWatches();                      // a verdict was given
//     AskPlayer("Is the answer right?");    // the buttons are live again
#pragma once

#include <string_view>

namespace schoolday {

class LevelManager;

// Time runs this many times faster while a hurried wait plays out.
inline constexpr float kHurryTimeScale = 6.0f;

// The player is asked something: the band shows `step`, or the task's own
// instruction when it is empty, and a hurried wait ends here.
void AskPlayer(std::string_view step = {});
// Nothing is asked: the band clears and the wait may be hurried.
void PlayerWatches();
bool PlayerIsWatching();
// The player asked to hurry; true when a wait was being watched and now
// plays faster.
bool HurryWait();
// Time back to its own pace, for a day that stops (a completion screen,
// the pause menu, going home). A pause's own time scale is left alone.
void EndHurry();
// Once a frame during a day: a press on no button hurries.
void HurryOnTap();

}  // namespace schoolday
