#pragma once

#include <QtGlobal>

// The activation channel of this platform: a named pipe through Qt Network on Windows, a Unix
// socket elsewhere.
#if defined(Q_OS_WIN)
#include "app/LocalSocketActivation.h"
using SystemActivation = LocalSocketActivation;
#else
#include "app/UnixSocketActivation.h"
using SystemActivation = UnixSocketActivation;
#endif
