/*
 * Connects the student form's command buttons to the code that deletes, renames, carries over or
 * archives a stored student. KomutPanelleriniKur builds three panels, puts them into the form's
 * frames and wires the buttons; from then on a click opens a panel or runs SilKomutu. FormBaglami
 * describes the form's state to a command. The identity documents are handled only after the
 * student himself, so a failure there brings a message and undoes nothing.
 */
#include "students/ui/KomutPanelleri.h"

#include "common/KayitKutulari.h"
#include "core/Oturum.h"
#include "documents/KimlikBildirimi.h"
#include "platform/sys/Prompter.h"
#include "students/OgrenciSilme.h"
#include "students/ui/ArsivPaneli.h"
#include "students/ui/Frm_Ogr_Giris.h"
#include "students/ui/NumaraPaneli.h"
#include "students/ui/UstYilPaneli.h"

#include <QFrame>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace students {

KomutBaglami FormBaglami(Frm_Ogr_Giris* form)
{
    // A student counts as loaded only with a number above 0: 57 stays 57, 0 becomes -1. The box
    // text is taken as typed and may differ from the loaded number. kayit points at the form's own
    // record, so the context must not outlive the form.
    KomutBaglami b;
    b.dugum = form->dugum();
    b.sahip = form;
    b.yukluNo = form->durum().yukluNo() > 0 ? form->durum().yukluNo() : -1;
    b.kutuMetni = form->kutu(QStringLiteral("txtKonaklik_No"))->text();
    b.kayit = &form->kayit();
    return b;
}

void FormuBosalt(Frm_Ogr_Giris* form)
{
    form->kutu(QStringLiteral("txtKonaklik_No"))->setText(QString());
    form->kutu(QStringLiteral("txtOkul_No"))->setText(QString());
    form->Text_Clear();
}

void SilKomutu(Frm_Ogr_Giris* form)
{
    // Taken before anything is deleted: the document is looked up by b.yukluNo, and FormuBosalt
    // leaves no student loaded.
    const KomutBaglami b = FormBaglami(form);
    // A false answer ends the command before the document and the form are touched. Past this line
    // a document that cannot be deleted does not stop the form from being emptied.
    if (!common::Bildir(OgrenciSil(b), form)) return;
    // The identity notification keeps a grid of personal data per student
    // of the year file and of the archive; it goes with him.
    QString hata;
    const documents::KimlikBelgesiYeri yer{core::oturum().OgretimYili, b.yukluNo,
                                           core::oturum().ArsivTuru == QLatin1String("A")};
    if (!documents::KimlikBelgesiniSil(yer, &hata))
        sys::msgBox(QStringLiteral("Öğrencinin kimlik bildirme belgesi dosyası silinemedi: %1").arg(hata),
                    sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), form);
    FormuBosalt(form);
}

void KimlikBelgeleriniTasi(const QList<KimlikBelgesiTasimasi>& tasimalar, QWidget* sahip)
{
    // A failed move adds its error text and the loop goes on, so one stuck file does not hold back
    // the rest: with two failures in three moves the user sees one message, both texts joined by a
    // comma.
    QStringList kalanlar;
    for (const KimlikBelgesiTasimasi& t : tasimalar) {
        QString hata;
        if (!documents::KimlikBelgesiniTasi({t.ogretimYili, t.eskiNo, t.eskiArsiv}, {t.ogretimYili, t.yeniNo, t.yeniArsiv},
                                            &hata))
            kalanlar << hata;
    }
    if (!kalanlar.isEmpty())
        sys::msgBox(QStringLiteral("Öğrencinin kimlik bildirme belgesi dosyası taşınamadı: %1")
                        .arg(kalanlar.join(QStringLiteral(", "))),
                    sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), sahip);
}

void KomutPanelleriniKur(Frm_Ogr_Giris* form)
{
    // addWidget makes the frame the panel's parent, which matters because the rename and next-year
    // panels open and close by showing and hiding parentWidget().
    const auto yerlestir = [form](const char* cerceve, QWidget* w) {
        QFrame* f = form->panel(QString::fromLatin1(cerceve));
        if (f && f->layout()) f->layout()->addWidget(w);
    };
    auto* numara = new NumaraPaneli(form);
    auto* ustYil = new UstYilPaneli(form);
    auto* arsiv = new ArsivPaneli(form);
    yerlestir("Frame14", numara);
    yerlestir("Frame_Aktar", ustYil);
    yerlestir("fraArsivle", arsiv);

    // A button the form lacks is passed over. form is the connection's context, so no handler runs
    // after the form is gone.
    const auto bagla = [form](const char* ad, auto&& is) {
        if (QPushButton* b = form->dugme(QString::fromLatin1(ad))) QObject::connect(b, &QPushButton::clicked, form, is);
    };
    bagla("Cmd_Sil", [form] { SilKomutu(form); });
    bagla("Cmd_Ad_Soyad_Degistir", [numara] { numara->ac(); });
    bagla("Cmd_Aktar", [ustYil] { ustYil->ac(); });
    bagla("CmdArsiv", [arsiv] { arsiv->ac(); });
    bagla("Cmd_Arsiv_Geri_Al", [arsiv] { arsiv->ac(); });

    // The rename and archive panels belong to the student they were opened
    // for.
    QObject::connect(form, &Frm_Ogr_Giris::ogrenciDegisti, numara, [numara] { numara->kapat(); });
    QObject::connect(form, &Frm_Ogr_Giris::ogrenciDegisti, arsiv, [arsiv] { arsiv->kapat(); });
}

}  // namespace students
