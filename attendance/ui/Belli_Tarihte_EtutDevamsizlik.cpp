/*
 * Shows a dialog that lists students' study-session ("Etüt") absences between two dates in a grid
 * and prints that grid as a report. Command5_Click empties the grid, checks the period in two
 * steps, scans the archive mode's file and fills the rows that marking and printing then work on.
 * Two objects from the common namespace are used as well: the approval state, which must know the
 * node and the count before it is read or its dialog opens, and the student picker's state, which
 * OgrenciSec changes only for the length of one call.
 */
#include "attendance/ui/Belli_Tarihte_EtutDevamsizlik.h"

#include "attendance/DevamDeposu.h"
#include "attendance/EtutTarihlerArasi.h"
#include "attendance/EtutTarihlerArasiRaporu.h"
#include "attendance/TarihlerArasiDevamsizlik.h"
#include "attendance/ui/TarihlerArasiEkrani.h"
#include "common/Frm_OnaySecimi.h"
#include "common/OgrenciSecimi.h"
#include "common/OnayBloklari.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"
#include "rooms/OnayVeSecim.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace attendance {

Belli_Tarihte_EtutDevamsizlik::Belli_Tarihte_EtutDevamsizlik(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setObjectName(QStringLiteral("Belli_Tarihte_EtutDevamsizlik"));
    setWindowTitle(QStringLiteral("İki Tarih Arası Devamsızlık Listesi"));
    setClientSizeTwips(11640, 8400);
    // Positions count from the parent ata, so labels inside the group box use offsets from its
    // corner and not from the dialog's.
    auto etiket = [this](QWidget* ata, const QString& metin, double l, double t, double w) {
        auto* e = new QLabel(metin, ata);
        placeTwips(e, l, t, w, 300);
    };

    auto* tarihler = new QGroupBox(QStringLiteral(" Tarihler"), this);
    placeTwips(tarihler, 120, 60, 3600, 1500);
    const char* tarihAdlari[2] = {"Başlama Tarihi", "Bitiş Tarihi"};
    // Rows are 380 twips apart: the boxes stand at 260 and 640, and the list date below continues
    // the series at 1020.
    for (int i = 0; i < 2; ++i) {
        etiket(tarihler, QString::fromUtf8(tarihAdlari[i]), 120, 300 + i * 380, 1500);
        msk_tarih[i] = new forms::DateBox(tarihler);
        placeTwips(msk_tarih[i], 1800, 260 + i * 380, 1500, 315);
    }
    etiket(tarihler, QStringLiteral("Liste Tarihi"), 120, 1060, 1500);
    wliste_tarihi = new QLineEdit(tarihler);
    wliste_tarihi->setToolTip(QStringLiteral("Tarihi Gün-Ay-Yıl olarak giriniz. (25072001 gibi)"));
    placeTwips(wliste_tarihi, 1800, 1020, 1500, 315);

    // Boarding numbers are whole numbers: the boxes take digits only.
    auto* rakam = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    etiket(this, QStringLiteral(" Başlangıç Kons. No"), 3900, 160, 1800);
    w_baslangic = new QLineEdit(this);
    // The pattern also accepts an empty text, so a bound may be left blank. One validator serves
    // both boxes and belongs to the dialog.
    w_baslangic->setValidator(rakam);
    placeTwips(w_baslangic, 5760, 120, 1100, 315);
    etiket(this, QStringLiteral(" Bitiş Kons. No "), 3900, 560, 1800);
    w_bitis = new QLineEdit(this);
    w_bitis->setValidator(rakam);
    placeTwips(w_bitis, 5760, 520, 1100, 315);
    Cmd_Bas_Goster = new QPushButton(QStringLiteral("Öğrenci Göster (F10)"), this);
    placeTwips(Cmd_Bas_Goster, 6960, 100, 2300, 360);
    Cmd_Bit_Goster = new QPushButton(QStringLiteral("Öğrenci Göster (F10)"), this);
    placeTwips(Cmd_Bit_Goster, 6960, 500, 2300, 360);

    auto* turler = new QGroupBox(QStringLiteral("Hangi Devamsızlıklar"), this);
    placeTwips(turler, 3900, 940, 5360, 620);
    Chk_D = new QCheckBox(QStringLiteral("Yok"), turler);
    Chk_R = new QCheckBox(QStringLiteral("Raporlu"), turler);
    Chk_I = new QCheckBox(QStringLiteral("İzinli"), turler);
    Chk_Tumu = new QCheckBox(QStringLiteral("Tümü"), turler);
    QCheckBox* const kutular[4] = {Chk_D, Chk_R, Chk_I, Chk_Tumu};
    const char* const kutuAdlari[4] = {"Chk_D", "Chk_R", "Chk_I", "Chk_Tumu"};
    // The fourth box starts at 120 + 3 * 1300 = 4020 and ends at 5270, just inside the frame's
    // 5360. A fifth would need a wider frame or a smaller step.
    for (int i = 0; i < 4; ++i) {
        kutular[i]->setObjectName(QString::fromLatin1(kutuAdlari[i]));
        placeTwips(kutular[i], 120 + i * 1300, 300, 1250, 280);  // below the frame's line
    }
    // Only "Tümü" starts ticked. The other three follow it on a user's click, not on a change made
    // in code.
    Chk_Tumu->setChecked(true);

    Command5 = new QPushButton(QStringLiteral("Öğrenci &Göster"), this);
    placeTwips(Command5, 9420, 100, 2100, 560);
    Command4 = new QPushButton(QStringLiteral("Tümü İş&aretli"), this);
    placeTwips(Command4, 9420, 1000, 2100, 560);

    vaSpread2 = new grid::GridView(this);
    placeTwips(vaSpread2, 120, 1680, 11400, 5940);
    grid::Grid& g = liste();
    const char* const basliklar[9] = {"Seç", "Kons. No", "Okul No", "Öğr. Adı", "Öğr. Soyadı", "Tarih", "Etüt", "Türü", "Sınıf"};
    TarihlerArasiIzgarasi(g, basliklar);
    // Columns count from 1, so these are "Etüt" and "Türü".
    g.setColWidth(7, 4);
    g.setColWidth(8, 5);

    // The members must be set before the connects below, which need valid buttons.
    const AltDugmeler alt = TarihlerArasiAltDugmeleri(*this);
    Command6 = alt.onay;
    Command2 = alt.liste;
    cmd_cikis = alt.cikis;

    forms::installEnterNavigation({msk_tarih[0], msk_tarih[1], wliste_tarihi, w_baslangic, w_bitis});
    connect(Chk_Tumu, &QCheckBox::clicked, this, [this](bool on) {
        for (QCheckBox* c : {Chk_D, Chk_R, Chk_I})
            c->setChecked(on);
    });
    // A start of 40 makes the end 40 at once, which lists a single student. Enter the end after
    // the start, or it is overwritten.
    connect(w_baslangic, &QLineEdit::textChanged, this, [this](const QString& t) { w_bitis->setText(t); });
    connect(wliste_tarihi, &QLineEdit::editingFinished, this, &Belli_Tarihte_EtutDevamsizlik::ListeTarihiKontrol);
    connect(Cmd_Bas_Goster, &QPushButton::clicked, this, [this] { OgrenciSec(w_baslangic); });
    connect(Cmd_Bit_Goster, &QPushButton::clicked, this, [this] { OgrenciSec(w_bitis); });
    connect(Command5, &QPushButton::clicked, this, &Belli_Tarihte_EtutDevamsizlik::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &Belli_Tarihte_EtutDevamsizlik::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &Belli_Tarihte_EtutDevamsizlik::Command2_Click);
    connect(Command6, &QPushButton::clicked, this, [this] {
        // The approval state is reached by reference and is not this dialog's own, so node and
        // count are set again at each press in case something else has changed them since the
        // constructor ran.
        common::BesOnay& onay = common::besOnay();
        onay.dugum = dugum_;
        onay.wonaysayisi = 1;
        common::Frm_OnaySecimi d(this);
        d.exec();
    });
    connect(cmd_cikis, &QPushButton::clicked, this, &QDialog::reject);

    wliste_tarihi->setText(core::TarihMetni(sys::clock().today()));
    // The list prints its approval line even when "Onay Seç" is never pressed.
    common::BesOnay& onay = common::besOnay();
    // Sabit_Onaylari_Oku takes no arguments, so the node and the count have to be in place before
    // it is called.
    onay.dugum = dugum_;
    onay.wonaysayisi = 1;
    onay.Sabit_Onaylari_Oku();
}

Belli_Tarihte_EtutDevamsizlik::~Belli_Tarihte_EtutDevamsizlik() = default;

grid::Grid& Belli_Tarihte_EtutDevamsizlik::liste() const
{
    return *vaSpread2->grid();
}

EtutTurSecimi Belli_Tarihte_EtutDevamsizlik::secim() const
{
    // The values are matched by position only. As all four are bool, a changed order in
    // EtutTurSecimi would still compile and would mix up the kinds.
    return {Chk_D->isChecked(), Chk_R->isChecked(), Chk_I->isChecked(), Chk_Tumu->isChecked()};
}

void Belli_Tarihte_EtutDevamsizlik::OgrenciSec(QLineEdit* kutu)
{
    // The picker lists the file this screen reads (the archive mode's); what
    // it keeps for other callers comes back afterwards.
    common::OgrenciSeciciDurumu& s = common::ogrenciSecici();
    const bool verildi = s.arsivBayragiVerildi;
    // s is a reference, so this clears the flag in the picker's own state; the old value is kept
    // in verildi for the way back.
    s.arsivBayragiVerildi = false;
    const qint64 no = rooms::OgrenciSec(this);
    // Put back before the result is looked at, so a call that returns 0 restores the flag too.
    s.arsivBayragiVerildi = verildi;
    if (no != 0)
        kutu->setText(QString::number(no));
}

void Belli_Tarihte_EtutDevamsizlik::ListeTarihiKontrol()
{
    // An empty list date is allowed and gets no message.
    if (wliste_tarihi->text().trimmed().isEmpty())
        return;
    const QString bugun = core::TarihMetni(sys::clock().today());
    // The separator is taken from today's date as the program writes it: in "25.07.2001" the
    // character at index 2 is the dot. A text too short for that falls back to a dot.
    const QString t = ListeTarihiMetni(wliste_tarihi->text(), bugun.size() > 2 ? bugun.at(2) : QChar(u'.'));
    // An empty result stands for a refused text; anything else is the date in its final form and
    // replaces what was typed.
    if (!t.isEmpty()) {
        wliste_tarihi->setText(t);
        return;
    }
    sys::msgBox(QStringLiteral("Tarihi yanlış girdiniz."), sys::vbOKOnly | sys::vbCritical, QStringLiteral("Dikkat"),
                this);
    wliste_tarihi->selectAll();
    wliste_tarihi->setFocus();
}

void Belli_Tarihte_EtutDevamsizlik::Command5_Click()
{
    grid::Grid& g = liste();
    // Emptied first, so that each early return below leaves no rows of an earlier listing to be
    // marked or printed.
    g.setMaxRows(0);
    const core::Oturum& o = core::oturum();
    if (!DonemKutulariGecerli(msk_tarih, o.OgretimYili, this))
        return;
    // A second check after the school-year one: it works on both dates together and on today's
    // date, and gives back either an error text or the two bounds for the scan.
    const EtutTarihSinirlari t =
        EtutTarihSinirlariOf(msk_tarih[0]->vbText(), msk_tarih[1]->vbText(), sys::clock().today());
    if (!t.hata.isEmpty()) {
        sys::msgBox(t.hata, sys::vbOKOnly | sys::vbCritical, QStringLiteral("Yanlış Tarih"), this);
        // The error concerns the period as a whole, so the user is sent back to its first box.
        msk_tarih[0]->setFocus();
        return;
    }
    const EtutAraligi aralik{AralikSiniri(w_baslangic->text()), AralikSiniri(w_bitis->text())};
    const bool tamam = core::KomutCalistir(QStringLiteral("ogrencileri_yukle"), [&] {
        // Ends with the lambda, so the message box below appears with the normal cursor.
        forms::Hourglass kum;
        // The file of the archive mode as it stands at this listing.
        db::Database dosya = DevamDeposu::ArsivModuDosyasi();
        const QList<EtutTarihSatiri> satirlar = EtutTarihlerArasiTara(dosya, aralik, secim(), t.ilk, t.son);
        // The nine texts must follow the order of basliklar, as each one lands in the column of
        // its position.
        TarihlerArasiSatirlari(g, int(satirlar.size()), [&](int r) {
            const EtutTarihSatiri& s = satirlar[r];
            return std::array<QString, 9>{s.sec, s.konaklikNo, s.okulNo, s.adi, s.soyadi, s.tarih, s.etut, s.tur, s.sinif};
        });
    });
    // Three outcomes: with rows the first cell becomes active, an empty result gets the message,
    // and a failed command does not claim that no student was found.
    if (g.maxRows() > 0)
        g.setActiveCell(1, 1);
    else if (tamam)
        sys::msgBox(QStringLiteral("Uygun Öğrenci Yok"), sys::vbOKOnly, QStringLiteral("Uyarı"), this);
}

void Belli_Tarihte_EtutDevamsizlik::Command4_Click()
{
    TumunuIsaretle(liste(), isaret_, Command4);
}

std::unique_ptr<EtutTarihlerArasiRaporu> Belli_Tarihte_EtutDevamsizlik::RaporHazirla()
{
    // Null tells Command2_Click that there is nothing to show.
    if (liste().maxRows() < 1)
        return nullptr;
    return rpt::make<EtutTarihlerArasiRaporu>(liste(), msk_tarih[0]->value(), msk_tarih[1]->value(),
                                              core::oturum().OgretimYili, wliste_tarihi->text());
}

void Belli_Tarihte_EtutDevamsizlik::Command2_Click()
{
    // r owns the report for the whole if statement, so it stays alive until showReport has
    // returned.
    if (auto r = RaporHazirla())
        rpt::showReport(*r, this);
}

}  // namespace attendance
