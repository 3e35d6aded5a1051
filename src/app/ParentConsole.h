#pragma once

// On Windows the program is a window program with no console of its own: the command-line
// answers (--help, --version, --usage) go to the console of the shell that started it, unless
// they are redirected already. Elsewhere standard output is always there; nothing to do.
namespace ParentConsole {
void attach();
}
