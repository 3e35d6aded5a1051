#include "route/BestInterfaceSource.h"

std::string BestInterfaceSource::activeDescription() {
    for (Family family : {Family::IPv4, Family::IPv6}) {
        const std::uint32_t index = bestInterface(family);
        if (index == 0)
            continue;
        // An index whose adapter went away between the two questions counts as no route.
        std::string text = description(index);
        if (!text.empty())
            return text;
    }
    return {};
}
