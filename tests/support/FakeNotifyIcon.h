#pragma once

#include "platform/NotifyIcon.h"

#include <QList>
#include <QMenu>
#include <QPointer>

// Records what the program asks of the notification icon. Header-only: it needs QtGui.
class FakeNotifyIcon : public NotifyIcon {
public:
    struct Call {
        enum Kind { Add, Modify, Delete } kind;
        QIcon icon;
        QString tip;
    };
    QList<Call> calls;
    QPointer<QMenu> menu; // the menu the tray would show
    bool available = true;
    QList<QPair<QString, QString>> messages; // title and text of each balloon
    int shellChecks = 0;                     // calls of KeepInShell
    QList<QPair<QString, QString>> labels;   // text and guide of each setLabel

    void Add(const QIcon& icon, const QString& tip) override {
        calls.append({Call::Add, icon, tip.left(MaxTipLength)});
    }
    void Modify(const QIcon& icon, const QString& tip) override {
        calls.append({Call::Modify, icon, tip.left(MaxTipLength)});
    }
    void Delete() override { calls.append({Call::Delete, {}, {}}); }
    void setLabel(const QString& text, const QString& guide) override {
        labels.append({text, guide});
    }
    void KeepInShell() override { ++shellChecks; }
    void setMenu(QMenu* m) override { menu = m; }
    bool isAvailable() const override { return available; }
    void showMessage(const QString& title, const QString& text) override {
        messages.append({title, text});
    }
};
