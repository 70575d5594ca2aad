/*
 * Carries values between the widgets of a form and an OgrenciKaydi, with each widget's objectName
 * as the key. KayitKontroluYap marks the widgets that take part, and the form-wide functions work
 * on marked ones only. FormaKoy fills the form through KontrolaKoy, and KaydaAl reads it back
 * through KontroldenAl, which compares with the stored value so that untouched fields keep their
 * stored form.
 */
#include "students/ui/KayitBaglama.h"

#include "platform/forms/MaskedEdit.h"
#include "platform/forms/OptionSets.h"
#include "students/GenelKolonlari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVariant>

namespace students {

namespace {

const char* const kOzellik = "kayitKontrolu";

// One item with data is enough; items added without a number hold an invalid QVariant.
bool ogeNoTasir(const QComboBox* c)
{
    for (int i = 0; i < c->count(); ++i)
        if (c->itemData(i).isValid()) return true;
    return false;
}

QStringList ogeler(const QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
}

}  // namespace

void KayitKontroluYap(QWidget* w) { w->setProperty(kOzellik, true); }

// An unmarked widget has no such property, and the invalid QVariant converts to false.
bool KayitKontrolumu(const QWidget* w) { return w->property(kOzellik).toBool(); }

QList<QWidget*> KayitKontrolleri(const QWidget* form)
{
    QList<QWidget*> l;
    for (QWidget* w : form->findChildren<QWidget*>())
        if (KayitKontrolumu(w)) l << w;
    return l;
}

// Signals are blocked during the fill, so handlers do not take it for typing. The first matching
// cast wins; keep the masked box ahead of QLineEdit.
void KontrolaKoy(const KontrolDegeri& d, QWidget* w)
{
    const QSignalBlocker sus(w);
    if (auto* m = qobject_cast<forms::MaskedEdit*>(w)) {
        m->setVbText(d.metin.isEmpty() ? m->emptyText() : d.metin);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(d.metin);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setPlainText(d.metin);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // Equal texts may still carry other numbers, so a list with numbers is always rebuilt.
        if (ogeler(c) != d.ogeler || !d.ogeNolari.isEmpty()) {
            c->clear();
            for (int i = 0; i < d.ogeler.size(); ++i)
                c->addItem(d.ogeler.at(i), i < d.ogeNolari.size() ? QVariant(d.ogeNolari.at(i)) : QVariant());
        }
        c->setCurrentIndex(d.konum);
        // Comes after setCurrentIndex, which would overwrite the edit text.
        if (c->isEditable()) c->setEditText(d.metin);
    } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
        const int durum = OnayDurumu(d);
        if (durum == 2) k->setTristate(true);
        k->setCheckState(durum == 2 ? Qt::PartiallyChecked : durum == 1 ? Qt::Checked : Qt::Unchecked);
    } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
        // An option may be cleared by code even when its set is exclusive.
        forms::setOptionChecked(r, d.isaret);
    }
}

void KontroldenAl(const QWidget* w, KontrolDegeri& d)
{
    if (auto* m = qobject_cast<const forms::MaskedEdit*>(w)) {
        d.metin = m->vbText();
    } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        // A stored text longer than the box takes stays whole while the box
        // shows its beginning.
        const QString t = e->text();
        // With maxLength 5, a stored "ABCDEFG" shows as "ABCDE" and is kept; an edit to "ABXDE"
        // replaces it.
        if (t != d.metin && !(e->maxLength() > 0 && t == d.metin.left(e->maxLength()) && t.size() == e->maxLength()))
            d.metin = t;
    } else if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) {
        const QString t = p->toPlainText();
        // The box shows line ends as it likes; stored "\r\n" is the same text.
        if (t != QString(d.metin).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))) d.metin = t;
    } else if (auto* c = qobject_cast<const QComboBox*>(w)) {
        d.ogeler = ogeler(c);
        if (ogeNoTasir(c)) {
            d.ogeNolari.clear();
            // In a partly numbered list, an item without a number is read as 0.
            for (int i = 0; i < c->count(); ++i) d.ogeNolari << c->itemData(i).toLongLong();
        } else {
            d.ogeNolari.clear();
        }
        if (c->isEditable()) {
            const QString t = c->currentText();
            if (t != d.metin) {
                d.metin = t;
                // Typed text that is not in the list gives -1.
                d.konum = c->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
            }
        } else if (c->currentIndex() != d.konum || (d.konum >= 0 && d.metin != c->currentText())) {
            // Also reached when the position is unchanged but the stored text differs from the
            // item shown.
            d.sec(c->currentIndex());
        }
    } else if (auto* k = qobject_cast<const QCheckBox*>(w)) {
        const int durum = k->checkState() == Qt::PartiallyChecked ? 2 : k->checkState() == Qt::Checked ? 1 : 0;
        if (durum != OnayDurumu(d)) OnayDurumuKoy(d, durum);
    } else if (auto* r = qobject_cast<const QRadioButton*>(w)) {
        d.isaret = r->isChecked();
    }
}

// Collects readable field names: a button's own text, otherwise its buddy label. "&Adı  Soyadı"
// becomes "Adı Soyadı".
void AlanAdlariniAl(const QWidget* form, OgrenciKaydi& kayit)
{
    const auto temiz = [](QString t) { return t.remove(QLatin1Char('&')).simplified(); };
    QHash<const QWidget*, QString> etiketler;
    for (const QLabel* l : form->findChildren<QLabel*>())
        if (l->buddy()) etiketler.insert(l->buddy(), temiz(l->text()));
    for (const QWidget* w : KayitKontrolleri(form)) {
        QString ad;
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) ad = temiz(b->text());
        // Climbs towards the form, as a label's buddy may be a container around the control.
        for (const QWidget* p = w; ad.isEmpty() && p && p != form; p = p->parentWidget())
            ad = etiketler.value(p);
        if (!ad.isEmpty()) kayit.alanAdlari.insert(w->objectName(), ad);
    }
}

void FormaKoy(const OgrenciKaydi& kayit, QWidget* form)
{
    for (QWidget* w : KayitKontrolleri(form)) {
        const auto it = kayit.kontroller.constFind(w->objectName());
        // A control the record does not know keeps its present content.
        if (it != kayit.kontroller.constEnd()) KontrolaKoy(*it, w);
    }
}

// Pass the record the form was filled from; the comparisons in KontroldenAl rely on its old
// values.
void KaydaAl(const QWidget* form, OgrenciKaydi& kayit)
{
    for (const QWidget* w : KayitKontrolleri(form)) KontroldenAl(w, kayit[w->objectName()]);
}

}  // namespace students
