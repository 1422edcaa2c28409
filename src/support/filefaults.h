#pragma once

// Every call that the file layer (PosixFile) makes to the system is counted here first, so that a
// test can make any one of them fail as the system would, with the error it chooses. The program
// itself never arms a fault: each call then costs one atomic load.
namespace filefaults {

// From now on, the call `ordinal` calls away (1 for the next one) fails with `error` without
// reaching the system; 0 fails none and stops counting. Counting starts again from here.
void failCall(int ordinal, int error);

// The calls counted since the last failCall(): fewer than its ordinal when the failing call never
// came.
int countedCalls();

// Counts a call about to be made: true, with errno set to the chosen error, when it is the one to
// fail.
bool failsNow();

} // namespace filefaults
