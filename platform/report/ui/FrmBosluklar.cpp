/*
 * Shows four margins in text boxes and passes what is typed to a MarginEditor, which does the
 * showing, saving and undoing. The constructor fills the boxes from the editor's current margins
 * and wires the buttons to it. Closing without the exit button goes through reject(), which
 * compares the boxes and the current margins with the saved ones and may ask before it lets the
 * dialog end.
 */
#include "platform/report/ui/FrmBosluklar.h"

#include "platform/forms/Dialog.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/report/Report.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace rpt {

FrmBosluklar::FrmBosluklar(Report& report, QWidget* parent)
    : QDialog(parent), editor_(std::make_unique<MarginEditor>(report))
{
    setWindowTitle(QStringLiteral("Sayfa Boşluk Ayarları"));
    setModal(true);
    auto* grid = new QGridLayout;
    const char16_t* captions[4] = {u"Sol Boşluk", u"Sağ Boşluk", u"Üst Boşluk", u"Alt Boşluk"};
    // Digits, "," and "." only (Backspace and the like pass anyway).
    auto* validator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), this);
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(QString::fromUtf16(captions[i]), this), i, 0);
        txt_[i] = new QLineEdit(this);
        txt_[i]->setObjectName(QStringLiteral("txt%1").arg(i));
        txt_[i]->setValidator(validator);
        txt_[i]->setAlignment(Qt::AlignRight);
        txt_[i]->setMaximumWidth(80);
        txt_[i]->installEventFilter(this);
        grid->addWidget(txt_[i], i, 1);
        grid->addWidget(new QLabel(QStringLiteral("mm"), this), i, 2);
    }
    auto* buttons = new QHBoxLayout;
    goster_ = new QPushButton(QStringLiteral("&Göster"), this);
    kaydet_ = new QPushButton(QStringLiteral("&Kaydet"), this);
    cikis_ = new QPushButton(QStringLiteral("Çı&kış"), this);
    for (QPushButton* b : {goster_, kaydet_, cikis_}) {
        // Buttons in a dialog are auto-default unless told otherwise, and Enter in a box would
        // then press one instead of serving the navigation installed below.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(grid);
    lay->addLayout(buttons);
    forms::installEnterNavigation({txt_[0], txt_[1], txt_[2], txt_[3]});

    fill(editor_->current());
    connect(goster_, &QPushButton::clicked, this, [this] { editor_->show(boxes()); });
    connect(kaydet_, &QPushButton::clicked, this, [this] { editor_->save(boxes()); });
    // Ends through accept(), not reject(), so this way out asks no question about unsaved margins.
    connect(cikis_, &QPushButton::clicked, this, [this] {
        editor_->exit();
        accept();
    });
}

FrmBosluklar::~FrmBosluklar() = default;

Margins FrmBosluklar::boxes() const
{
    // The boxes run left, right, top, bottom but Margins takes left, top, right, bottom, hence the
    // index order 0, 2, 1, 3.
    return Margins{marginBoxValue(txt_[0]->text()), marginBoxValue(txt_[2]->text()), marginBoxValue(txt_[1]->text()),
                   marginBoxValue(txt_[3]->text())};
}

void FrmBosluklar::fill(const Margins& m)
{
    txt_[0]->setText(QString::number(m.sol));
    txt_[1]->setText(QString::number(m.sag));
    txt_[2]->setText(QString::number(m.ust));
    txt_[3]->setText(QString::number(m.alt));
}

void FrmBosluklar::reject()
{
    // "&Göster" writes the file at once, so a form closed without a word
    // would leave margins the user never saved in force for every later run.
    const Margins typed = boxes();
    // Both halves are needed. With 10 saved, 15 current and 10 typed back, only the first is true;
    // with 10 saved and current but 12 typed, only the second is.
    const bool pending = !(editor_->current() == editor_->saved()) || !(typed == editor_->saved());
    if (!forms::offerToSave(this, pending, forms::SaveQuestion{}, [&] {
            editor_->save(typed);
            return true;
        }))
        return;
    // Reached when nothing was pending or the question was answered without cancelling; a save has
    // by then already happened.
    editor_->exit();
    QDialog::reject();
}

bool FrmBosluklar::eventFilter(QObject* o, QEvent* e)
{
    // The selection waits for the event loop because a mouse click that brings the focus is
    // handled after FocusIn and would clear it again.
    if (e->type() == QEvent::FocusIn)
        if (auto* le = qobject_cast<QLineEdit*>(o))
            QTimer::singleShot(0, le, &QLineEdit::selectAll);  // entering a box selects its text
    return QDialog::eventFilter(o, e);
}

// Clearing the maximised bit raises another state change, but that one no longer has the bit set,
// so the correction does not repeat.
void FrmBosluklar::changeEvent(QEvent* e)
{
    // A maximised form goes back to its normal size; minimising is allowed.
    if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
        QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~Qt::WindowMaximized); });
    QDialog::changeEvent(e);
}

}  // namespace rpt
