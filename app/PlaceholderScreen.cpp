/*
 * Builds a modal-ready dialog with a fixed message and one button, taking only the window title
 * from the caller.
 */
#include "app/PlaceholderScreen.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

PlaceholderScreen::PlaceholderScreen(const QString& caption, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PlaceholderScreen"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(message(), this);
    label->setObjectName(QStringLiteral("Lbl_Mesaj"));
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(320);
    layout->addWidget(label);
    auto* ok = new QPushButton(QStringLiteral("&Tamam"), this);
    ok->setDefault(true);
    // Clicking the button ends an exec() call on the dialog; the child widgets are deleted with
    // it.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignCenter);
}

QString PlaceholderScreen::message()
{
    return QStringLiteral("Bu ekran henüz hazır değil.");
}

}  // namespace app
