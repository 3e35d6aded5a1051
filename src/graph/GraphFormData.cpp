#include "graph/GraphFormData.h"

#include "platform/WtError.h"

#include <QRegularExpression>

namespace {

// The main window's form: the toolkit's own size keys and the three kept properties.
const char* const MainWindowForm = R"(Begin Wiretach.SuperGraph Graph
   _extentx = 3519
   _extenty = 1296
   forecolor = 65535
   drawwidth = 1
   gridsize = 128
End
)";

[[noreturn]] void malformed() {
    throw WtError(PropertySet::TypeMismatch, QStringLiteral("Type mismatch"));
}

} // namespace

PropertySet GraphFormData::mainWindowGraph() {
    return parse(QString::fromLatin1(MainWindowForm));
}

PropertySet GraphFormData::parse(const QString& text, QString* typeName, QString* instanceName) {
    static const QRegularExpression begin(QStringLiteral(R"(^Begin\s+(\S+)\s+(\S+)$)"));
    static const QRegularExpression entry(
        QStringLiteral(R"(^([A-Za-z_][A-Za-z0-9_]*)\s*=\s*(.*)$)"));
    PropertySet set;
    bool open = false, closed = false;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        if (closed)
            malformed();
        if (!open) {
            const auto m = begin.match(line);
            if (!m.hasMatch())
                malformed();
            if (typeName)
                *typeName = m.captured(1);
            if (instanceName)
                *instanceName = m.captured(2);
            open = true;
        } else if (line == QLatin1String("End")) {
            closed = true;
        } else {
            const auto m = entry.match(line);
            if (!m.hasMatch())
                malformed();
            set.insert(m.captured(1), m.captured(2));
        }
    }
    if (!closed)
        malformed();
    return set;
}

QString GraphFormData::format(const QString& typeName, const QString& instanceName,
                              const PropertySet& set) {
    QString out = QStringLiteral("Begin %1 %2\n").arg(typeName, instanceName);
    for (const QString& key : set.keys())
        out += QStringLiteral("   %1 = %2\n").arg(key, set.text(key));
    out += QStringLiteral("End\n");
    return out;
}
