#pragma once

#include "graph/PropertySet.h"

#include <QString>

// Stored form data of graph controls: a block per control that names its type and instance,
// with one "key = value" line per kept property, keys in lower case.
//
//   Begin Wiretach.SuperGraph Graph
//      forecolor = 65535
//   End
class GraphFormData {
public:
    static inline const QString TypeName = QStringLiteral("Wiretach.SuperGraph");

    // The main window's graph as its form stores it.
    static PropertySet mainWindowGraph();

    // Reads one control's block; fails with "Type mismatch" on text that is not such a block.
    static PropertySet parse(const QString& text, QString* typeName = nullptr,
                             QString* instanceName = nullptr);
    static QString format(const QString& typeName, const QString& instanceName,
                          const PropertySet& set);
};
