// The fields dialog, the field properties dialog and the allowed-strings
// editor in the main window, with scripted message boxes: rebuilding a page
// and saving it, Cancel, the four targets of the properties dialog, the
// type lock, the close boxes and the duplicate question. The keys of the
// fields dialog are pressed on a virtual display (xvfb_fields.sh).
#include "ListWindow.h"
#include "list/FieldListView.h"
#include "list/frmAddItem.h"
#include "list/frmAddNew.h"
#include "list/frmConstraint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace cairn;
using namespace cairn::test;

namespace {

const QString M = u',' + CannotChangeMarker();

// "Three": fields A (text, allowed a and b, right-aligned), B (number,
// increasing), C (date) and two entries.
Document three()
{
    return Lists({ListNode(1, "Three", {"A:Text,right,0,0,0" + P + "a" + P + "b", "B:Number,,1,0,0" + P, "C:Date,,0,0,1" + P},
                           {{"a1", "b1", "c1"}, {"a2", "b2", "c2"}})});
}

struct Window : ListWindow {
    Window() : ListWindow(three(), "List1") {}
    ListPageModel *model() { return &list(); }
};

// A dialog's toolbar button by its key, as the window's are found.
QAction *button(QToolBar *bar, const char *key) { return Part<QAction>(*bar, bar->objectName() + u'.' + key); }
// A button of a dialog's toolbar pressed (nothing happens when it is off).
void press(QToolBar *bar, const char *key) { button(bar, key)->trigger(); }

FieldRow row(const QString &name, const QString &tag, const QString &key = {})
{
    return {name, FieldFlagText(tag, 1), FieldFlagText(tag, 3), FieldFlagText(tag, 4), tag, key};
}

} // namespace

class TestFieldsDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fieldsOkRebuildsAndSavesWithoutTheMarker()
    {
        Window w;
        onDialog<frmAddItem>([&w](frmAddItem *d) {
            QCOMPARE(d->lvItems->count(), 3);
            QCOMPARE(d->lvItems->row(2).tag, "Date,,0,0,1" + P + M);
            QVERIFY(!button(d->tbButtons, "Delete")->isEnabled()); // no current row yet
            d->lvItems->selectRow(2);
            d->SetButtons();
            QVERIFY(!button(d->tbButtons, "Down")->isEnabled());
            press(d->tbButtons, "Up");
            press(d->tbButtons, "Up"); // C, A, B
            QCOMPARE(d->lvItems->currentRow(), 0);
            QVERIFY(!button(d->tbButtons, "Up")->isEnabled());
            onDialog<frmAddNew>([](frmAddNew *p) {
                p->txtName->setText("D");
                p->cmdOK->click();
            });
            press(d->tbButtons, "AddNew"); // C, A, B, D
            d->lvItems->selectRow(2);
            w.fake.answers.enqueue(MsgAnswer::No);
            press(d->tbButtons, "Delete");
            QCOMPARE(d->lvItems->count(), 4);
            QCOMPARE(w.fake.messages.last().title, QString("Delete a field"));
            QCOMPARE(w.fake.messages.last().text,
                     QString("The data in the selected field will be deleted.\nAre you sure you want to delete this field?"));
            w.fake.answers.enqueue(MsgAnswer::Yes);
            press(d->tbButtons, "Delete"); // C, A, D
            QCOMPARE(d->lvItems->currentRow(), 2); // the new last row
            QVERIFY(d->lvItems->currentItem()->isSelected());
            const int asked = int(w.fake.messages.size());
            press(d->tbButtons, "Delete"); // D, added here: no question
            QCOMPARE(int(w.fake.messages.size()), asked);
            QCOMPARE(d->lvItems->currentRow(), 1);
            onDialog<frmAddNew>([](frmAddNew *p) {
                p->txtName->setText("D");
                p->cboType->setCurrentText("Date");
                p->chkDate->setChecked(true);
                p->cmdOK->click();
            });
            press(d->tbButtons, "AddNew");
            d->cmdOK->click();
        });
        w.model()->ColumnClick(0); // sorted by text before
        w.main.Lists().showFieldsDialog();
        // C, A and the new D, each with its values; no marker, the default width
        const ListBody &body = w.model()->body();
        QCOMPARE(body.columns, (QList<ListColumn>{{"C", "Date,,0,0,1" + P}, {"A", "Text,right,0,0,0" + P + "a" + P + "b"}, {"D", "Date,,0,0,1" + P}}));
        QCOMPARE(body.entries, (QList<QStringList>{{"c1", "a1", ""}, {"c2", "a2", ""}}));
        QVERIFY(!w.model()->Sorted());
        QVERIFY(!programState().Saved);

        w.main.mnuFileSave_Click();
        QVERIFY(!fixtures::fileBytes(w.file).contains(CannotChangeMarker().toUtf8()));
        Document back;
        DocumentError error;
        QVERIFY(ReadDocumentFile(w.file, &back, &error));
        QCOMPARE(back.nodes.at(1).body.list(), body);
    }

    void cancelLeavesTheSavedBytes()
    {
        Window w;
        const QByteArray read = fixtures::fileBytes(w.file);
        onDialog<frmAddItem>([&w](frmAddItem *d) {
            d->lvItems->selectRow(0);
            press(d->tbButtons, "Down");
            onDialog<frmAddNew>([](frmAddNew *p) {
                p->txtName->setText("renamed");
                p->cmdOK->click();
            });
            press(d->tbButtons, "Property");
            w.fake.answers.enqueue(MsgAnswer::Yes);
            press(d->tbButtons, "Delete");
            d->cmdCancel->click();
        });
        w.main.Lists().showFieldsDialog();
        QCOMPARE(w.model()->body(), three().nodes.at(1).body.list());
        QVERIFY(!w.model()->isEdited());
        w.main.mnuFileSave_Click();
        QCOMPARE(fixtures::fileBytes(w.file), read);
    }

    void propertiesWriteTheListTheyAreGiven()
    {
        Window w;
        FieldListView fields, wizard;
        fields.setRows({row("A", "Text,right,1,0,0" + P + "a" + M, "No1"), row("B", "Yes / No,,0,1,0" + P + M, "No2")});
        wizard.setRows({row("W1", "Text,,0,0,0" + P), row("W2", "Date,right,1,0,1" + P)});
        const QList<FieldRow> wizardBefore = wizard.rows(), fieldsBefore = fields.rows();
        // The properties dialog for list and target, changed by change, then OK.
        const auto properties = [&w](FieldListView &list, FieldTarget target, auto change) {
            frmAddNew p(&w.main, nullptr, list, target);
            change(p);
            p.cmdOK_Click();
        };
        // Stale flags from an earlier opening change nothing: the target decides.
        programState().FromWizard = true;
        programState().WizardEditMode = true;
        programState().Saved = true;

        fields.selectRow(0);
        properties(fields, FieldTarget::EditInFields, [](frmAddNew &p) {
            QCOMPARE(p.txtName->text(), QString("A"));
            QVERIFY(!p.cboType->isEnabled()); // a field that holds data keeps its type
            p.txtName->setText("A2");
        });
        QCOMPARE(fields.row(0), row("A2", "Text,right,1,0,0" + P + "a", "No1"));
        QCOMPARE(wizard.rows(), wizardBefore);
        QVERIFY(!programState().Saved);
        QVERIFY(!programState().WizardEditMode);
        // Released at the second edit: the row no longer carries the marker.
        QVERIFY(frmAddNew(&w.main, nullptr, fields, FieldTarget::EditInFields).cboType->isEnabled());

        programState().Saved = true;
        wizard.selectRow(1);
        properties(wizard, FieldTarget::EditInWizard, [](frmAddNew &p) {
            QVERIFY(p.chkDate->isChecked() && p.chkDate->isEnabled());
            p.cboType->setCurrentText("Number"); // the tick stays though the box is disabled
            QVERIFY(!p.chkDate->isEnabled());
        });
        QCOMPARE(wizard.row(1), row("W2", "Number,,0,0,1" + P)); // a wizard row keeps no alignment
        QCOMPARE(wizard.currentRow(), 1);
        properties(wizard, FieldTarget::NewInWizard, [](frmAddNew &p) {
            QCOMPARE(p.txtName->text(), QString("<Untitled Field>"));
            QVERIFY(!p.chkCheck->isEnabled() && !p.chkDate->isEnabled());
            QVERIFY(button(p.Toolbar1, "Constraint")->isEnabled());
            QVERIFY(p.constraintEditor()->strings().isEmpty());
        });
        QCOMPARE(wizard.count(), 3);
        QCOMPARE(wizard.currentRow(), 2);
        QCOMPARE(wizard.selectedItems().size(), 1);
        QVERIFY(programState().Saved); // the wizard's paths leave the flag
        QCOMPARE(fields.count(), 2);

        properties(fields, FieldTarget::NewInFields, [](frmAddNew &p) {
            p.txtName->setText(""); // an empty name is written as it stands
        });
        QCOMPARE(fields.row(2), row("", "Text,,0,0,0" + P));
        QCOMPARE(fields.currentRow(), 2);
        QVERIFY(!programState().Saved);

        // Cancel and the close box write nothing and reset the wizard's edit flag.
        fields.selectRow(1);
        programState().WizardEditMode = true;
        {
            frmAddNew p(&w.main, nullptr, fields, FieldTarget::EditInFields);
            QVERIFY(p.chkCheck->isChecked());
            p.chkCheck->setChecked(false);
            p.show();
            p.close();
        }
        QCOMPARE(fields.row(1), fieldsBefore.at(1));
        QVERIFY(!programState().WizardEditMode);
    }

    void allowedStringsEditor()
    {
        Window w;
        FieldListView fields;
        fields.setRows({row("A", "Text,,0,0,0" + P + "a" + P + "b" + M, "No1")});
        fields.selectRow(0);
        frmAddNew p(&w.main, nullptr, fields, FieldTarget::EditInFields);
        onDialog<frmConstraint>([&w](frmConstraint *c) {
            QCOMPARE(c->strings(), (QStringList{"a", "b"}));
            QVERIFY(!button(c->tbButtons, "Delete")->isEnabled()); // nothing selected
            onDialog<frmEnterString>([](frmEnterString *e) {
                QTest::keyClicks(e->txtString, QString("re") + FieldSeparator + "d"); // the pilcrow is dropped
                QCOMPARE(e->txtString->text(), QString("red"));
                e->txtString->insert(FieldSeparator);
                QCOMPARE(e->txtString->text(), QString("red"));
                e->cmdOK->click();
            });
            press(c->tbButtons, "New");
            QCOMPARE(c->strings(), (QStringList{"a", "b", "red"}));
            QCOMPARE(c->lstStrings->currentRow(), 2);
            QVERIFY(!button(c->tbButtons, "Down")->isEnabled());
            c->lstStrings->setCurrentRow(0);
            press(c->tbButtons, "Delete"); // the first: the new first is selected
            QCOMPARE(c->lstStrings->currentItem()->text(), QString("b"));
            press(c->tbButtons, "Down");
            QCOMPARE(c->strings(), (QStringList{"red", "b"}));
            press(c->tbButtons, "Delete"); // another: the one above it
            QCOMPARE(c->lstStrings->currentItem()->text(), QString("red"));
            c->close(); // the close box stores the list too
        });
        press(p.Toolbar1, "Constraint");
        QCOMPARE(programState().FieldConstraint, QString("red"));
        // Opened again in the same showing: the list as it was left.
        onDialog<frmConstraint>([](frmConstraint *c) {
            QCOMPARE(c->strings(), QStringList{"red"});
            c->cmdCancel->click();
        });
        press(p.Toolbar1, "Constraint");
        p.cmdOK_Click();
        QCOMPARE(fields.row(0).tag, "Text,,0,0,0" + P + "red");
    }

    void duplicateQuestion()
    {
        Window w;
        frmConstraint c(&w.main, nullptr);
        c.Form_Load("Text,,0,0,0" + P + "red");
        auto enter = [&](MsgAnswer answer, const QString &text) {
            auto *e = new frmEnterString(c);
            e->txtString->setText(text);
            w.fake.answers.enqueue(answer);
            e->cmdOK_Click();
            return e;
        };
        frmEnterString *e = enter(MsgAnswer::No, "red");
        QCOMPARE(e->result(), int(QDialog::Rejected));
        QCOMPARE(c.strings(), QStringList{"red"});
        QCOMPARE(w.fake.messages.last().text, QString("An item with the name you specified already exists.\nAdd it anyway?"));
        QCOMPARE(w.fake.messages.last().buttons, MsgButtons::YesNoCancel);
        e = enter(MsgAnswer::Cancel, "red");
        QCOMPARE(c.strings(), QStringList{"red"});
        QCOMPARE(e->txtString->text(), QString("red")); // stays open with its text
        e = enter(MsgAnswer::Yes, "red");
        QCOMPARE(e->result(), int(QDialog::Accepted));
        QCOMPARE(c.strings(), (QStringList{"red", "red"}));
        const int asked = int(w.fake.messages.size());
        enter(MsgAnswer::Yes, "Red"); // another letter case: no question
        QCOMPARE(int(w.fake.messages.size()), asked);
        QCOMPARE(c.strings().size(), 3);
    }
};

QTEST_MAIN(TestFieldsDialog)
#include "test_fieldsdialog.moc"
