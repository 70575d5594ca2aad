/*
 * Builds the year part of a window's caption and decides by class name which windows get it. Once
 * installed, the provider looks the window's class up in a fixed list and, on a match, makes the
 * tag from the session. The session is read at each call, so a tag asked for after a change of
 * year shows the new one.
 */
#include "app/YearTitles.h"

#include "core/Oturum.h"
#include "platform/forms/TitleTag.h"

#include <QWidget>

namespace app {

const QStringList& yearDataScreens()
{
    static const QStringList names{
        // settings of the year and the house
        "frm_sabit_bilgiler", "Frm_GenelTakvim", "frm_Okul_tanimlama", "frmBolumTanimlama", "Frm_Yeni_Oda",
        "Frm_OdaCinsiyetAtama", "frm_SMSSabitBilgiler",
        // students and their places
        "Frm_Ogr_Giris", "Frm_Ogrenci_Hizli_Kayit", "frm_Odayerleri", "Frm_etudyerleri", "Frm_Zimmet_Islemleri",
        "frmOdaDegistirme", "frmtoplusinif", "Frm_Toplu_Bilgi_Duzeltme", "frm_TopluArsiveAtma", "Frm_resimtara",
        "Frm_Ogrenci_Kayit_Excel", "ogrenci_aktarim", "frm_yil_aktarimi",
        // staff and duties
        "frm_gorevyerleri_tanimlama", "Frm_Nobet_zamanlari_girisi", "Frm_Gorevli_Bilgi_Grs", "Frm_Gorevli_Hizli_Giris",
        "frm_nobet_yerleri_tanimlama", "frm_nobet_yerleri_tanimlama_hizli", "frmAylikNobOgretmenListesi2",
        // payments, leave, attendance, letters
        "frmTopluOdemeGirisi", "Frm_EvciIzinTakibi", "Lst_evci_listesi", "Devamsiz_Ogr_giris", "devamsiz_giris",
        "Frm_Devam_Toplu_Ogr_Giris", "Frm_Devam_Gun_Giris", "frmEtutDevamsizlik", "frmTopluDevamsizlikIptali",
        "Frm_Veliye_Devamsizlik_Mektubu", "Frm_Veliye_Etut_Devamsizlik_Mektubu"};
    return names;
}

QString yearTitleTag()
{
    const core::Oturum& o = core::oturum();
    const QString yil = o.OgretimYili.trimmed();
    // Without a year there is no tag at all, even while the archive is chosen.
    if (yil.isEmpty())
        return {};
    QString tag = QStringLiteral(" - %1 Öğretim Yılı").arg(yil);
    if (o.ArsivTuru.trimmed() == u"A")
        tag += QStringLiteral(" (Ayrılma Arşivi)");
    return tag;
}

QString yearTitleTagOf(const QWidget* window)
{
    if (!window)
        return {};
    // The namespace is cut off, so app::Frm_Yeni_Oda is looked up as Frm_Yeni_Oda; the comparison
    // is case-sensitive. className() gives the nearest class that has Q_OBJECT, so a screen
    // without that macro would be looked up under its base's name.
    const QString cls = QString::fromLatin1(window->metaObject()->className()).section(QStringLiteral("::"), -1);
    return yearDataScreens().contains(cls) ? yearTitleTag() : QString();
}

void installYearTitles() { forms::setTitleTagProvider(&yearTitleTagOf); }

}  // namespace app
