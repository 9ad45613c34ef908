#pragma once
// Scripted dialogs for the export benchmarks: every question answered No,
// and the save dialog answering the path it is given.

#include "platform/Platform.h"

namespace cairn::bench {

class No final : public MessageService {
public:
    MsgAnswer show(QWidget *, const QString &, const QString &, MsgButtons, MsgIcon) override { return MsgAnswer::No; }
};

class SaveTo final : public FileDialogService {
public:
    QString path;
    QString openFile(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QStringList openFiles(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString saveFile(QWidget *, const QString &, const QString &, const QString &, bool) override { return path; }
    QString folder(QWidget *, const QString &, const QString &) override { return {}; }
};

} // namespace cairn::bench
