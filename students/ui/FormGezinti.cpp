/*
 * Turns the navigation buttons, the picker and the alphabet strip of the student form into calls
 * on that form. Stepping and emptying ask birakmaSor before they clear anything, while the picker
 * leaves that question to gosterNo. The picker passes its input and result through shared state,
 * the ogrenciSecici record and the session's SecimSonucu, so that state is set before the dialog
 * opens and read after it closes.
 */
#include "students/ui/FormGezinti.h"

#include "common/EkranAcici.h"
#include "common/Frm_Ogr_Lst_Formu.h"
#include "common/OgrenciSecimi.h"
#include "core/MetinIslemleri.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "platform/sys/Prompter.h"
#include "students/ui/Frm_Ogr_Giris.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace students {

FormGezinti::FormGezinti(Frm_Ogr_Giris* form) : QObject(form), form_(form)
{
    const std::pair<const char*, GezinmeModu> gezinme[] = {{"Cmd_Baslangic", GezinmeModu::Baslangic},
                                                           {"Cmd_Onceki", GezinmeModu::Onceki},
                                                           {"Cmd_Sonraki", GezinmeModu::Sonraki},
                                                           {"Cmd_Bitis", GezinmeModu::Bitis}};
    // The mode is copied into each lambda, as the loop variable is gone by the time a button is
    // pressed.
    for (const auto& [ad, mod] : gezinme)
        connect(form_->dugme(QString::fromLatin1(ad)), &QPushButton::clicked, this, [this, m = mod] { gezin(m); });
    connect(form_->dugme(QStringLiteral("Cmd_F10")), &QPushButton::clicked, this, &FormGezinti::seciciAc);
    connect(form_->harfSeridi(), &QTabBar::tabBarClicked, this, &FormGezinti::harfSecildi);
    connect(form_->dugme(QStringLiteral("Cmd_Yeni_Kayit")), &QPushButton::clicked, this, &FormGezinti::yeniKayit);
    connect(form_->dugme(QStringLiteral("Cmd_Arama")), &QPushButton::clicked, this, &FormGezinti::ogrenciArama);
    connect(form_->dugme(QStringLiteral("Cmd_Devamsiz")), &QPushButton::clicked, this, &FormGezinti::devamsiz);
}

void FormGezinti::gezin(GezinmeModu mod)
{
    // The text is copied now because it is still needed after the form has been cleared.
    const QString kutu = form_->kutu(QStringLiteral("txtKonaklik_No"))->text();
    // A box that is not a whole number moves nothing and drops nothing.
    bool gecerli = false;
    core::SayiOku(kutu, &gecerli);
    if (!gecerli) {
        sys::msgBox(KonaklikTamsayiMesaji(), sys::vbOKOnly);
        form_->numarayaDon();
        return;
    }
    if (!form_->birakmaSor()) return;
    GezintiKarari karar;
    // karar keeps no target if the read fails or no student lies that way; the form then stays
    // cleared.
    const bool okundu = core::KomutCalistir(QStringLiteral("OgrenciGezin"), [&] { karar = GezintiKarariVer(mod, kutu); });
    // Every navigation first clears the form; both numbers stay in their boxes.
    form_->Text_Clear();
    if (okundu && karar.hedef) form_->gosterNo(karar.hedef->konaklikNo);
}

void FormGezinti::seciciAc() { secileniGoster(QString(), false); }

void FormGezinti::harfSecildi(int sekme)
{
    // A click while the picker of an earlier one is open is not taken.
    if (harfMesgul_ || sekme < 0) return;
    harfMesgul_ = true;
    secileniGoster(form_->harfSeridi()->tabData(sekme).toString(), true);
    harfMesgul_ = false;
}

void FormGezinti::secileniGoster(const QString& harf, bool harfModu)
{
    common::OgrenciSeciciDurumu& s = common::ogrenciSecici();
    s.Fihrist = harf;
    s.OgrFihrist = harfModu;
    s.arsivBayragiVerildi = false;   // the archive mode's file, as the form
    // Emptied so that a picker closed without a choice cannot return the student chosen last time.
    core::oturum().SecimSonucu.clear();
    {
        // The inner block destroys the picker before the form is repainted and the choice is read.
        common::Frm_Ogr_Lst_Formu secici(form_);
        secici.exec();
    }
    s.OgrFihrist = false;
    form_->update();
    // Only a student taken with "Tamam" counts; gosterNo asks first when the
    // record on the screen is changed.
    if (const std::optional<GezintiHedefi> secilen = SecilenOgrenci()) form_->gosterNo(secilen->konaklikNo);
}

void FormGezinti::yeniKayit()
{
    if (!form_->birakmaSor()) return;
    form_->kutu(QStringLiteral("txtKonaklik_No"))->clear();
    form_->kutu(QStringLiteral("txtOkul_No"))->clear();
    form_->Text_Clear();
}

void FormGezinti::ogrenciArama() { common::EkranAc(QStringLiteral("Frm_Find_Ogrenci"), form_); }

void FormGezinti::devamsiz()
{
    // Without input values no screen is opened and the current tab stays.
    const std::optional<QVariantMap> girdiler = DevamsizGirdileri(form_->kayit());
    if (!girdiler) return;
    common::EkranAc(QStringLiteral("Frm_devamsizform"), form_, *girdiler);
    form_->sekmeler()->setCurrentIndex(0);
}

}  // namespace students
