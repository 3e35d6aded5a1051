#pragma once

#include "platform/IfTableSource.h"
#include <memory>

// The interface table of the system the program runs on.
std::unique_ptr<IfTableSource> makeSystemIfTable();
