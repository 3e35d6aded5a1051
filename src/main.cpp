#include "netstat/CIpHelper.h"
#include "platform/QtMessageBoxes.h"
#include "platform/SystemIfTable.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto table = makeSystemIfTable();
    QtMessageBoxes boxes;
    CIpHelper helper(*table, boxes);
    QTextStream out(stdout);
    for (const CInterfacePtr& i : *helper.Interfaces())
        out << i->InterfaceDescription() << '\t' << i->OctetsReceived() << '\t' << i->OctetsSent()
            << '\n';
    return 0;
}
