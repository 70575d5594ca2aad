/*
 * Chains three lists so that a chosen drive sets the folder list and the folder sets the file
 * list, then joins folder and file name into one path for the caller's text box. Klasor_Sec has to
 * be called before "&Tamam" is pressed, or the dialog closes without writing anything.
 */
#include "app/Frm_Klasor_Sec.h"

#include "platform/forms/FolderLists.h"
#include "platform/sys/Prompter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

Frm_Klasor_Sec::Frm_Klasor_Sec(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Klasor_Sec"));
    setWindowTitle(QStringLiteral("Çalışma Yolu"));
    auto* v = new QVBoxLayout(this);
    auto* Label1 = new QLabel(QStringLiteral("Programınızın çalışma yolunu aşağıdaki listeden seçiniz."), this);
    v->addWidget(Label1);
    Drive1 = new forms::DriveList(this);
    Dir1 = new forms::DirList(this);
    File1 = new forms::FileList(this);
    File1->setPattern(QStringLiteral("*.mdb"));
    Command1 = new QPushButton(QStringLiteral("&Tamam"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    v->addWidget(Drive1);
    v->addWidget(Dir1, 1);
    v->addWidget(File1, 1);
    v->addWidget(Command1);
    sonSurucu_ = Drive1->drive();
    Dir1->setPath(sonSurucu_);
    // Set by hand because the signal that keeps File1 in step with Dir1 is connected only below.
    File1->setPath(Dir1->path());
    connect(Drive1, &forms::DriveList::driveChanged, this, &Frm_Klasor_Sec::Drive1_Change);
    connect(Dir1, &forms::DirList::pathChanged, this, [this](const QString& p) { File1->setPath(p); });
    connect(Command1, &QPushButton::clicked, this, &Frm_Klasor_Sec::Command1_Click);
    resize(420, 460);
}

void Frm_Klasor_Sec::Klasor_Sec(QLineEdit* textboxadi)
{
    // A QPointer turns null if the text box is destroyed first, which Command1_Click tests for.
    hedef_ = textboxadi;
}

void Frm_Klasor_Sec::Drive1_Change(const QString& drive)
{
    if (Dir1->setPath(drive)) {
        sonSurucu_ = drive;
        return;
    }
    // A place that cannot be read: say so and go back to the one before.
    sys::prompter().message({QStringLiteral("Sürücüye disketin takılı olup olmadığını kontrol ediniz."),
                             QStringLiteral("Konaklik"), sys::vbOKOnly, this});
    // Without the block, putting the old drive back could signal driveChanged and enter this
    // method again.
    Drive1->blockSignals(true);
    Drive1->setDrive(sonSurucu_);
    Drive1->blockSignals(false);
    Dir1->setPath(sonSurucu_);
}

void Frm_Klasor_Sec::Command1_Click()
{
    if (hedef_) {
        QString yol = Dir1->path();
        // A root folder already ends in a slash: "C:/" stays as it is, while "C:/veri" becomes
        // "C:/veri/".
        if (!yol.endsWith(u'/'))
            yol += u'/';
        hedef_->setText(yol + File1->fileName());
    }
    accept();
}

}  // namespace app
