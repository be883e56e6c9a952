#pragma once

/// The whole run of the program, from the shell through the password gate to the end of the main window's
/// event loop. Needs the application object and returns the exit code.
int runProgram();
