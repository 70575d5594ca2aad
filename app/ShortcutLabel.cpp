/*
 * Turns mouse and drag events on one label into signals that carry its index, so one receiver can
 * serve several labels. The label neither opens a node nor keeps a dropped key; it checks the MIME
 * type when a drag enters and passes the key on when it is dropped.
 */
#include "app/ShortcutLabel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace app {

ShortcutLabel::ShortcutLabel(int index, QWidget* parent) : QLabel(parent), index_(index)
{
    setObjectName(QStringLiteral("Lbl_KisaYol_%1").arg(index));
    setAcceptDrops(true);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    setToolTip(QStringLiteral("Aşağıdaki menüden istediğiniz bir bölümü sağ mouse ile seçip buraya bırakabilirsiniz"));
    setFrameShape(QFrame::StyledPanel);
    setMinimumSize(120, 44);
    setCursor(Qt::PointingHandCursor);
}

QString ShortcutLabel::mimeType()
{
    return QStringLiteral("application/x-konaklik-menu-node");
}

void ShortcutLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        emit rightPressed(index_, event->globalPosition().toPoint());
    QLabel::mousePressEvent(event);
}

void ShortcutLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A left press that is moved off the label before the release is no click, hence the rect
    // test.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(index_);
    QLabel::mouseReleaseEvent(event);
}

void ShortcutLabel::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(mimeType()))
        event->acceptProposedAction();
}

void ShortcutLabel::dropEvent(QDropEvent* event)
{
    // Qt delivers a drop only after the drag was accepted, so the format was already checked on
    // entry.
    const QString key = QString::fromUtf8(event->mimeData()->data(mimeType()));
    event->acceptProposedAction();
    emit dropped(index_, key);
}

}  // namespace app
