#pragma once
// "Note Properties": a note's name and note box, and Change Font, which
// restyles the whole note page at once with one font and one colour.

#include "pages/frmNodePro.h"

namespace cairn {

class NotePage;

class frmNotePro : public frmNodePro {
    Q_OBJECT

public:
    frmNotePro(PageHost &host, NotePage &notes, const QString &key);

    QPushButton *cmdFont = nullptr;
    void cmdFont_Click();

private:
    NotePage &m_notes;
};

} // namespace cairn
