/*
 * Shows a table of the programs that move the measured adapter's bytes, redrawn on each tick of
 * the meter. A tick takes one reading from the shared sampler, matches it with the meter's own
 * byte counts, adds it to the tally and rebuilds the rows from that. The first reading after
 * opening, after a change of adapter or after a failed reading only sets the starting point. The
 * sampler is told when the window opens and when it goes, so the two calls must stay paired.
 */
#include "forms/frmApps.h"

#include "app/ModWiretach.h"
#include "apps/AppsText.h"
#include "platform/MonotonicClock.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

frmApps::frmApps(ModWiretach& mod, AppsSampler& sampler, DesktopEntrySource* desktop,
                 QWidget* parent)
    : QDialog(parent), m_mod(mod), m_sampler(sampler), m_look(desktop) {
    setObjectName("frmApps");
    setWindowTitle(tr("Wiretach Applications"));
    setModal(false);
    // Closing runs the destructor, which is what tells the sampler that nobody is looking any
    // more.
    setAttribute(Qt::WA_DeleteOnClose);
    tblApps = new QTableWidget(0, 6);
    tblApps->setObjectName("tblApps");
    tblApps->setHorizontalHeaderLabels({tr("Program"), tr("Download"), tr("Upload"),
                                        tr("Downloaded"), tr("Uploaded"), tr("Connections")});
    // Shown only where the system withholds the bytes: then the connections are what is known.
    tblApps->setColumnHidden(ConnectionsColumn, true);
    tblApps->verticalHeader()->hide();
    tblApps->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblApps->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblApps->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all columns, which would otherwise set the first one back to
    // fitting its contents.
    tblApps->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    lblStatus = new QLabel;
    lblStatus->setObjectName("lblStatus");
    lblStatus->setWordWrap(true);
    cmdClose = new QPushButton(tr("Close"));
    cmdClose->setObjectName("cmdClose");
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblStatus, 1);
    bottom->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tblApps, 1);
    layout->addLayout(bottom);
    resize(640, 360);
    lblStatus->setText(tr("Measuring from the next tick of the meter..."));
    m_sampler.setViewed(true);
}

frmApps::~frmApps() {
    m_sampler.setViewed(false);
}

void frmApps::tick(const TickFigures& figures) {
    const std::int64_t now = m_mod.clock().nowNs();
    // The tally and m_adapter are kept, so the rows stay on screen and the totals go on if the
    // same adapter returns.
    if (figures.Adapter.isEmpty()) {
        // Nothing read: the next reading starts over.
        m_based = false;
        lblStatus->setText(tr("No adapter is measured now."));
        return;
    }
    if (figures.Adapter != m_adapter) {
        // Another adapter's bytes are another count.
        m_tally = AppsTally();
        m_adapter = figures.Adapter;
        m_based = false;
    }
    // The first tick has no earlier time and gives 0; ticks at 5,000,000,000 and 7,000,000,000 ns
    // give 2 seconds. Ticks without an adapter do not move m_lastNs, so the next span covers the
    // whole gap, but that sample is a baseline.
    const double seconds = m_lastNs ? double(now - m_lastNs) / 1e9 : 0;
    m_lastNs = now;
    AppsSample sample =
        AppsMeter::sampleOf(m_sampler.readNow(), m_adapter, {figures.DeltaIn, figures.DeltaOut});
    // The first read of the window's own spans more than this tick (the reader may have read
    // for the history before): it only starts the count.
    sample.baseline = sample.baseline || !m_based;
    // An unreadable sample clears this, so the next one is a baseline again and the bytes of the
    // gap are not taken for one tick's.
    m_based = sample.readable;
    m_tally.add(sample, seconds);
    showRows();
}

void frmApps::showRows() {
    const QList<AppsTally::Row> rows = m_tally.rows(AppsTally::Order::Rate);
    // Read on each redraw, so a change of units shows from the next tick.
    const bool bits = m_mod.settings.UseBits;
    const bool withheld = m_tally.bytesWithheld();
    tblApps->setColumnHidden(ConnectionsColumn, !withheld);
    tblApps->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const AppsTally::Row& r = rows[i];
        QString name = AppsText::name(r);
        QIcon icon;
        if (r.kind == AppsTally::Kind::Program)
            m_look.find(r.name, name, icon);
        // The order is that of the columns: the name in 0, the figures from 1 on and the
        // connections last, where ConnectionsColumn expects them. A row of bytes that belong to no
        // program has no connections to count, so its cell stays empty.
        const QStringList texts =
            QStringList{name} +
            AppsText::figures(r.downloadRate, r.uploadRate, r.total, !r.bytesUnknown(), bits) +
            QStringList{r.kind == AppsTally::Kind::NotAttributed ? QString()
                                                                 : QString::number(r.connections)};
        for (int col = 0; col < texts.size(); ++col) {
            auto* item = new QTableWidgetItem(texts[col]);
            // The tooltip keeps the executable's name in reach, as the cell may show the desktop
            // entry's name instead.
            if (col > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            else if (r.kind == AppsTally::Kind::Program)
                item->setToolTip(r.name);
            if (col == 0 && !icon.isNull())
                item->setIcon(icon);
            // The table owns the item and deletes the one it replaces, so redrawing does not pile
            // up items.
            tblApps->setItem(i, col, item);
        }
    }
    // An unreadable table is reported first, ahead of withheld bytes.
    lblStatus->setText(
        !m_tally.readable() ? tr("The system's table of connections could not be read.")
        : withheld
            ? AppsText::withheld()
            : tr("TCP connections on %1 since this window opened. Programs of other users are "
                 "shown together; UDP, QUIC, connections too short to be seen and the packets' "
                 "headers are not attributed.")
                  .arg(m_adapter));
}
