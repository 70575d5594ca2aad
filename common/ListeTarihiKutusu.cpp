/*
 * Watches one date box through an event filter and passes Enter and the loss of focus to denetle,
 * which screens can also call themselves. denetle alone decides between accepting the text and
 * showing the message; the filter picks whether an empty date counts and what happens to the key.
 */
#include "common/ListeTarihiKutusu.h"

#include "core/Tarih.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/sys/Prompter.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace common {

ListeTarihiDenetimi::ListeTarihiDenetimi(forms::DateBox* kutu, bool enterdeBosOlabilir)
    : QObject(kutu), kutu_(kutu), enterdeBosOlabilir_(enterdeBosOlabilir)
{
    kutu_->installEventFilter(this);
}

bool ListeTarihiDenetimi::denetle(bool bosOlabilir)
{
    if (core::ListeTarihiUygun(kutu_->vbText(), bosOlabilir))
        return true;
    // Message and setFocus raise focus events of their own; with the flag up eventFilter passes
    // over them, so no second message opens.
    denetleniyor_ = true;
    sys::msgBox(kYanlisTarihMesaji, sys::vbOKOnly | sys::vbCritical, kYanlisTarihBasligi, kutu_->window());
    kutu_->setFocus();
    denetleniyor_ = false;
    return false;
}

bool ListeTarihiDenetimi::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne != kutu_ || denetleniyor_)
        return false;
    switch (olay->type()) {
    case QEvent::KeyPress: {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus != Qt::Key_Return && tus != Qt::Key_Enter)
            return false;
        if (denetle(enterdeBosOlabilir_))
            forms::moveFocus(kutu_, true);
        // Enter is consumed either way, so a refused date keeps the focus here.
        return true;
    }
    case QEvent::FocusIn:
        // Queued, so the selection is made after the box has handled the event itself.
        QMetaObject::invokeMethod(kutu_, [k = kutu_] { k->selectAll(); }, Qt::QueuedConnection);
        return false;
    case QEvent::FocusOut: {
        if (!kutu_->window()->isVisible())
            return false;
        const auto neden = static_cast<QFocusEvent*>(olay)->reason();
        if (neden != Qt::ActiveWindowFocusReason && neden != Qt::PopupFocusReason)
            denetle(true);
        return false;
    }
    default:
        return false;
    }
}

}  // namespace common
