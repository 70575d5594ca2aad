#pragma once
// "Çalışma Yolu": picks a database file (*.mdb) in a folder of any place and
// writes its full path into the caller's text box on "&Tamam". Closing the
// window otherwise leaves the caller's text as it was.

#include <QDialog>
#include <QPointer>

class QLineEdit;
class QPushButton;

namespace forms {
class DriveList;
class DirList;
class FileList;
}  // namespace forms

namespace app {

class Frm_Klasor_Sec : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Klasor_Sec(QWidget* parent = nullptr);

    // The caller's text box that "&Tamam" fills.
    void Klasor_Sec(QLineEdit* textboxadi);

    forms::DriveList* Drive1;
    forms::DirList* Dir1;
    forms::FileList* File1;
    QPushButton* Command1;

    void Drive1_Change(const QString& drive);
    void Command1_Click();

private:
    QPointer<QLineEdit> hedef_;
    QString sonSurucu_;
};

}  // namespace app
