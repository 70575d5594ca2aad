/*
 * Shows the holiday calendar of the current school year as a grid of months by days, and lets the
 * clerk mark days, make the calendar afresh and store it. The marks live in `takvim_`; typing and
 * the marking keys change that object first, and goster then redraws the whole grid from it, so
 * the grid is never the source for a save. `hafiza_` holds the row and strings as last loaded or
 * stored, and TakvimKaydet gets it along with the new strings. Takvim_Oku fills both when the
 * dialog is built, and a successful save brings them level again.
 */
#include "settings/Frm_GenelTakvim.h"

#include "common/KayitKutulari.h"
#include "common/Yetki.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace settings {

namespace {

// With an empty `zemin` the label keeps the dialog's own look and `yazi` is ignored; the legend
// uses this for the explanations beside the coloured key names.
QLabel* Etiket(const QString& metin, const QString& zemin, const QString& yazi, QWidget* parent)
{
    auto* l = new QLabel(metin, parent);
    if (!zemin.isEmpty())
        l->setStyleSheet(QStringLiteral("background:%1;color:%2;padding:2px").arg(zemin, yazi));
    return l;
}

}  // namespace

// Builds the grid, the key legend and the buttons, connects them, and loads the calendar last,
// because loading draws into the grid set up here.
Frm_GenelTakvim::Frm_GenelTakvim(const QString& dugumKodu, QWidget* parent) : forms::Dialog(parent), dugum_(dugumKodu)
{
    setWindowTitle(QStringLiteral("Takvim"));
    setCentring(Centring::OverMainWindow);
    auto* ana = new QVBoxLayout(this);
    vaSpread1 = new grid::GridView(this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    grid::Grid& g = *vaSpread1->grid();
    g.setMaxCols(TakvimIzgarasi::kToplamSutunu);
    g.setMaxRows(12);
    g.setColWidth(0, 0);
    g.setHeaderText(1, QStringLiteral("Aylar Günler"));
    g.setColWidth(1, 12);
    for (int c = TakvimIzgarasi::kIlkGunSutunu; c <= TakvimIzgarasi::kSonGunSutunu; ++c) {
        const int gun = c - TakvimIzgarasi::kIlkGunSutunu + 1;
        // Two-digit days are split by a blank, 10 into "1 0" and 31 into "3 1", so that the
        // heading can wrap in a column this narrow.
        g.setHeaderText(c, gun < 10 ? QString::number(gun) : QString::number(gun / 10) + u' ' + QString::number(gun % 10));
        g.setColWidth(c, 2.25);
        g.setMaxLength(-1, c, 1);
        g.setAlignment(-1, c, grid::Align::Center);
    }
    g.setHeaderText(TakvimIzgarasi::kToplamSutunu, QStringLiteral("Toplam Tatil"));
    g.setColWidth(TakvimIzgarasi::kToplamSutunu, 6);
    g.setAlignment(-1, TakvimIzgarasi::kToplamSutunu, grid::Align::Center);
    // The header row is twice as high, so that "1 0" .. "3 1" wrap onto two lines.
    g.setRowHeight(-1, 12.75);
    // Comes after the height for row -1, so that the header's double height is the one that stays.
    g.setRowHeight(0, 2 * 12.75);
    ana->addWidget(vaSpread1, 1);
    auto* lejant = new QHBoxLayout;
    lejant->addWidget(Etiket(QStringLiteral(" Enter-T"), QStringLiteral("#FF0000"), QStringLiteral("#E0E0E0"), this));
    lejant->addWidget(Etiket(QStringLiteral(" Tatil"), {}, {}, this));
    lejant->addWidget(Etiket(QStringLiteral(" F7-Y"), QStringLiteral("#0000FF"), QStringLiteral("#E0E0E0"), this));
    lejant->addWidget(Etiket(QStringLiteral(" Yarım Gün Tatil"), {}, {}, this));
    lejant->addWidget(Etiket(QStringLiteral(" F8-I"), QStringLiteral("#00FF00"), QStringLiteral("#000000"), this));
    lejant->addWidget(Etiket(QStringLiteral(" İdari Tatil"), {}, {}, this));
    lejant->addWidget(Etiket(QStringLiteral(" F9-S"), QStringLiteral("#C000C0"), QStringLiteral("#FFFFFF"), this));
    lejant->addWidget(Etiket(QStringLiteral(" Tatil (Sömestir ve Yaz Tatili)"), {}, {}, this));
    lejant->addWidget(Etiket(QStringLiteral(" Space"), QStringLiteral("#E0E0E0"), QStringLiteral("#000000"), this));
    lejant->addWidget(Etiket(QStringLiteral(" Tatil Bilgisini Sil"), {}, {}, this));
    lejant->addStretch();
    ana->addLayout(lejant);
    auto* ipucu = new QLabel(QStringLiteral("Güne işlenmiş tatili silmek için, silinecek günün üstüne gelip, ilgili tatilin "
                                            "kısa yoluna veya tuşuna tekrar basınız..."),
                             this);
    ipucu->setStyleSheet(QStringLiteral("color:#800000"));
    ana->addWidget(ipucu);
    auto* dugmeler = new QHBoxLayout;
    cmd_Takvim = new QPushButton(QStringLiteral("&Takvim Oluştur"), this);
    Cmd_Kayit = new QPushButton(QStringLiteral("Ka&yıt"), this);
    Command1 = new QPushButton(QStringLiteral("Çı&kış"), this);
    cmd_Takvim->setObjectName(QStringLiteral("cmd_Takvim"));
    Cmd_Kayit->setObjectName(QStringLiteral("Cmd_Kayit"));
    Command1->setObjectName(QStringLiteral("Command1"));
    dugmeler->addStretch();
    for (QPushButton* d : {cmd_Takvim, Cmd_Kayit, Command1})
        dugmeler->addWidget(d);
    ana->addLayout(dugmeler);
    setEscapeButton(Command1);
    connect(cmd_Takvim, &QPushButton::clicked, this, &Frm_GenelTakvim::cmd_Takvim_Click);
    connect(Cmd_Kayit, &QPushButton::clicked, this, [this] { CMD_KAYIT_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { reject(); });
    // A character typed straight into a day cell is kept as typed (one character).
    connect(&g, &grid::Grid::changed, this, [this](int c, int r) {
        // goster writes cell texts itself; while it does so the flag is set, and change signals
        // are ignored here. Without that, a redraw could start another redraw. Month titles and
        // totals are not day cells and are skipped too.
        if (gosteriliyor_ || r < 1 || r > 12 || c < TakvimIzgarasi::kIlkGunSutunu || c > TakvimIzgarasi::kSonGunSutunu)
            return;
        // Only the text of the day is replaced; its colour and lock stay as they were. The redraw
        // that follows also brings the month's total up to date.
        takvim_.hucre(r, c).metin = vaSpread1->grid()->text(r, c).left(1);
        goster();
    });
    // The marking keys are handled here; the grid's own Enter or Space action is
    // switched off so that the cursor moves by exactly one cell.
    connect(&g, &grid::Grid::keyDownEvent, this, [this](grid::KeyDownEvent* e) {
        switch (e->vk) {
        case kTusEnter:
        case kTusF7:
        case kTusF8:
        case kTusF9:
        case kTusBosluk: {
            // The key is copied before the event's own code is cleared, as tusBasildi still needs
            // it.
            const int kod = e->vk;
            e->vk = 0;
            tusBasildi(kod);
            break;
        }
        // Other keys keep their code and go on to the grid, which is how ordinary characters reach
        // the cells.
        default: break;
        }
    });
    resize(780, 400);
    Takvim_Oku();
}

// Redraws everything from `takvim_` and changes nothing in it, so it can be called after any edit.
// Text typed into the grid but not yet taken over into `takvim_` would be overwritten.
void Frm_GenelTakvim::goster()
{
    gosteriliyor_ = true;
    grid::Grid& g = *vaSpread1->grid();
    g.beginUpdate();
    for (int r = 1; r <= 12; ++r) {
        auto yaz = [&](int c, const QString& t, bool kilitli, std::optional<quint32> zemin) {
            g.setText(r, c, t);
            g.setLocked(r, c, kilitli);
            // A cell without a colour of its own is painted white explicitly, which wipes the
            // colour of a mark that has just been removed.
            g.setBackColor(r, c, zemin ? *zemin : vbRgb(255, 255, 255));
            g.setForeColor(r, c, vbRgb(0, 0, 0));
        };
        yaz(1, takvim_.baslik(r), true, vbRgb(250, 250, 200));
        for (int c = TakvimIzgarasi::kIlkGunSutunu; c <= TakvimIzgarasi::kSonGunSutunu; ++c) {
            const TakvimHucresi& h = takvim_.hucre(r, c);
            // For a locked cell the lock colour wins over the colour held in the model.
            yaz(c, h.metin, h.kilitli, h.kilitli ? vbRgb(255, 240, 160) : h.zemin);
        }
        yaz(TakvimIzgarasi::kToplamSutunu, QString::number(takvim_.toplam(r)), true, vbRgb(250, 250, 200));
    }
    g.endUpdate();
    gosteriliyor_ = false;
}

// Loads the stored calendar or, when there is none, makes a fresh one for the year. Either way
// `hafiza_` and the grid are set from the same `takvim_`.
void Frm_GenelTakvim::Takvim_Oku()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString yilMetni = core::oturum().OgretimYili;
    // Stays empty unless the command below finds a stored calendar, and that alone decides between
    // loading and making one.
    std::optional<QString> tatil;
    std::optional<qint64> satir;
    core::KomutCalistir(QStringLiteral("Frm_GenelTakvim:Form_Load"), [&] {
        // The calendar lives in the normal year file, whatever the archive mode.
        db::Database yil = core::YilVeritabaniAc(QString(), yilMetni);
        // The table is made ready before it is read, just as it is before a save, so neither
        // depends on the other having run first.
        TakvimTablosuHazirla(yil);
        tatil = TakvimOku(yil, &satir);
    });
    if (tatil) {
        // The stored text carries the marks only; the month titles are set from the year in a
        // separate step.
        takvim_.yukle(*tatil);
        takvim_.Takvim_Baslik(yilMetni);
    } else {
        takvim_.TakvimOlustur(yilMetni);
    }
    // The strings are taken back from `takvim_`, not from the text as read, so that later
    // comparisons set like against like. `satir` stays empty when no stored row was reported.
    hafiza_ = {satir, takvim_.gunDizisi(), takvim_.tatilDizisi()};
    goster();
    // A calendar made afresh because none was stored counts as shown, not as an edit.
    markSaved();
    QApplication::restoreOverrideCursor();
}

// The fresh calendar is built in a separate object, so answering No leaves the present one
// untouched. Nothing is stored here: `hafiza_` keeps the last loaded or saved state until the
// clerk saves.
void Frm_GenelTakvim::cmd_Takvim_Click()
{
    const QString yil = core::oturum().OgretimYili;
    TakvimIzgarasi yeni;
    yeni.TakvimOlustur(yil);
    // Days marked by hand are lost to a fresh calendar: asked first.
    if (yeni.tatilDizisi() != takvim_.tatilDizisi()
        && sys::prompter().message({QStringLiteral("Takvime işlenmiş tatil günleri silinecek. "
                                                   "Takvim yeniden oluşturulsun mu?"),
                                    QStringLiteral("Dikkat"), sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2, this})
               != sys::vbYes)
        return;
    takvim_ = yeni;
    goster();
}

// Returns true only when the calendar was really stored; a refused write permission, a failed
// command and a save that was not carried out all give false.
bool Frm_GenelTakvim::CMD_KAYIT_Click()
{
    if (!common::YazmaYetkisiniSor(dugum_, this))
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString gun = takvim_.gunDizisi();
    const QString tatil = takvim_.tatilDizisi();
    core::KayitSonucu sonuc;
    QString mesaj;
    bool tamam = core::KomutCalistir(QStringLiteral("Frm_GenelTakvim:Kayit"), [&] {
        db::Database yil = core::YilVeritabaniAc(QString(), core::oturum().OgretimYili);
        TakvimTablosuHazirla(yil);
        QApplication::restoreOverrideCursor();   // the clerk may be asked
        sonuc = TakvimKaydet(yil, gun, tatil, hafiza_, common::SoruKutusu(this), &mesaj);
    });
    // Needed when the command ended before it reached its own restore, for example while opening
    // the year file; otherwise the wait cursor would stay on.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // The command can run to its end without storing anything, so the save result has to agree as
    // well.
    tamam = tamam && sonuc.kaydedildi();
    // Shown whether or not the save succeeded, since TakvimKaydet may have something to say in
    // both cases.
    if (!mesaj.isEmpty())
        sys::prompter().message({mesaj, QStringLiteral("Dikkat"), sys::vbOKOnly | sys::vbExclamation, this});
    if (tamam) {
        // The days another copy stored and the clerk kept are shown.
        if (hafiza_.tatil != takvim_.tatilDizisi()) {
            takvim_.yukle(hafiza_.tatil);
            takvim_.Takvim_Baslik(core::oturum().OgretimYili);
            goster();
        }
        hafiza_.gun = takvim_.gunDizisi();      // as shown, as at a load
        hafiza_.tatil = takvim_.tatilDizisi();
        markSaved();
    }
    return tamam;
}

// Applies a marking key to the active cell through `takvim_`, which also returns the cell to go to
// next.
void Frm_GenelTakvim::tusBasildi(int tusKodu)
{
    grid::Grid& g = *vaSpread1->grid();
    const int r = g.activeRow();
    const int c = g.activeCol();
    // Header cells are left alone. The month title and total columns pass this test, so what a key
    // does there is up to `takvim_`.
    if (r < 1 || c < 1)
        return;
    const auto [yr, yc] = takvim_.tus(r, c, tusKodu);
    goster();
    // The cursor is placed after the redraw, when the grid already shows the new mark.
    g.setActiveCell(yr, yc);
}

}  // namespace settings
