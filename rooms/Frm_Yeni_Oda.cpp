#include "rooms/Frm_Yeni_Oda.h"

#include "common/KayitKutulari.h"
#include "core/KayitPlani.h"

#include "core/Hata.h"
#include "core/VeriDosyalari.h"
#include "platform/grid/AddedRow.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"
#include "platform/text/TurkishText.h"
#include "common/Yetki.h"
#include "rooms/OnayVeSecim.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QFileInfo>
#include <QTimer>

#include <optional>

namespace rooms {

namespace {
const QString kMukerrer = QStringLiteral(" Girmiş olduğunuz bilgi zaten kayıtlı farklı bir bilgi giriniz.");
}

Frm_Yeni_Oda::Frm_Yeni_Oda(QWidget* parent, QString dugum) : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setWindowTitle(QStringLiteral("Bina / Kat / Oda Tanımlama"));
    setClientSizeTwips(11940, 8220);
    auto* frame1 = new QGroupBox(this);
    placeTwips(frame1, 120, 120, 11700, 7980);
    auto* baslik = new QLabel(QStringLiteral("Konaklik Bina / Kat / Oda  Bilgileri"), frame1);
    QFont f = baslik->font();
    f.setPointSize(14);
    f.setBold(true);
    baslik->setFont(f);
    baslik->setAlignment(Qt::AlignCenter);
    placeTwips(baslik, 870, 180, 9705, 520);  // ends above the two frames
    auto* frame2 = new QGroupBox(frame1);
    placeTwips(frame2, 2560, 720, 2915, 2490);  // grown leftwards for its buttons
    auto* frame3 = new QGroupBox(frame1);
    placeTwips(frame3, 5820, 720, 2685, 2490);
    g_[0] = new grid::GridView(frame2);
    placeTwips(g_[0], 90, 195, 1260, 2250);
    g_[1] = new grid::GridView(frame3);
    placeTwips(g_[1], 90, 195, 1260, 2250);
    g_[2] = new grid::GridView(frame1);
    placeTwips(g_[2], 1170, 3330, 8550, 4110);

    auto dugme = [&](QWidget* ebeveyn, const QString& metin, double l, double t, double w, double h) {
        auto* b = new QPushButton(metin, ebeveyn);
        placeTwips(b, l, t, w, h);
        return b;
    };
    // The building buttons as wide as "Bina Ekle(F2)".
    auto* binaEkle = dugme(frame2, QStringLiteral("Bina &Ekle(F2)"), 1440, 360, 1400, 960);
    auto* binaSil = dugme(frame2, QStringLiteral("Bina &Sil(F3)"), 1440, 1365, 1400, 960);
    auto* katEkle = dugme(frame3, QStringLiteral("Kat Ek&le(F2)"), 1455, 360, 1035, 960);
    auto* katSil = dugme(frame3, QStringLiteral("Kat S&il(F3)"), 1455, 1395, 1035, 960);
    auto* odaEkle = dugme(frame1, QStringLiteral("&Oda Ekle(F2)"), 9780, 3330, 1110, 1035);
    auto* odaSil = dugme(frame1, QStringLiteral("O&da Sil(F3)"), 9780, 4440, 1110, 1035);
    auto* cikis = dugme(frame1, QStringLiteral("Çı&kış"), 9780, 6855, 1170, 1005);
    for (auto* b : {binaSil, katSil, odaSil}) b->setToolTip(QStringLiteral("Seçili Satırı Sil"));
    auto* bilgi = new QLabel(QStringLiteral("Oda Türü, \"YATAKHANE\", \"ETÜT SALONU\", \"DİĞER\" olmak üzere 3 Tanedir."),
                             frame1);
    QFont kalin = bilgi->font();
    kalin.setBold(true);
    bilgi->setFont(kalin);
    placeTwips(bilgi, 1170, 7500, 8550, 360);

    // Grids.
    grid::Grid& b = izgara(0);
    b.setMaxCols(2);
    b.setHeaderText(1, QStringLiteral("Bina No"));
    b.setColWidth(1, 8);
    b.setColHidden(2, true);
    b.setColHidden(0, true);
    b.setMaxLength(-1, 1, kBinaUzunlugu);
    grid::Grid& k = izgara(1);
    k.setMaxCols(3);
    k.setHeaderText(1, QStringLiteral("Kat No"));
    k.setColWidth(1, 8);
    k.setColHidden(2, true);
    k.setColHidden(3, true);
    k.setColHidden(0, true);
    k.setMaxLength(-1, 1, kKatUzunlugu);
    grid::Grid& o = izgara(2);
    o.setMaxCols(12);
    const char* basliklar[] = {"Oda No", "Yatak Sayısı", "Dolu Yatak Sayısı", "Dolap Sayısı", "Dolu Dolap Sayısı",
                               "Odanın M2", "Türü", "Açıklama"};
    // "Türü" wide enough for "YATAKHANE" beside its arrow, taken from "Açıklama".
    const double genislik[] = {4.79, 8, 5, 4.9, 5.29, 5.6, 12.5, 18.8};
    for (int c = 1; c <= 8; ++c) {
        o.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        o.setColWidth(c, genislik[c - 1]);
    }
    for (int c = 9; c <= 12; ++c) o.setColHidden(c, true);
    o.setColWidth(0, 3.1);
    o.setRowHeight(0, 36);
    o.setMaxLength(-1, 1, kTanimOdaUzunlugu);
    grid::CellStyle rakam;
    rakam.digitsOnly = true;
    for (int c : {2, 3, 4, 5}) o.setStyle(grid::Scope::column(c), rakam);
    grid::CellStyle alan;
    alan.kind = grid::CellKind::Float;
    alan.decimals = 2;
    o.setStyle(grid::Scope::column(6), alan);
    o.setBackColor(-1, 2, 0xC8FFFF);
    o.setBackColor(-1, 3, 0xC8FFFF);
    o.setBackColor(-1, 4, 0xFFF5EC);
    o.setBackColor(-1, 5, 0xFFF5EC);
    o.setLocked(-1, 3, true);
    o.setLocked(-1, 5, true);
    o.setKind(-1, 7, grid::CellKind::Combo);
    o.setItems(-1, 7, {QStringLiteral("  "), kYatakhane, kEtutSalonu, kDiger});
    o.setForeColor(-1, 7, 0xFF0000);
    o.setMaxLength(-1, 8, kTanimAciklamaUzunlugu);

    for (int g = 0; g < 3; ++g) {
        grid::Grid* m = g_[g]->grid();
        connect(m, &grid::Grid::clicked, this, [this, g](grid::ClickEvent* e) { tiklandi(g, e->col, e->row); });
        connect(m, &grid::Grid::keyUpEvent, this, [this, g](int vk, int) { tusBirakildi(g, vk); });
        connect(m, &grid::Grid::keyDownEvent, this, [this, g](grid::KeyDownEvent* e) { tusBasildi(g, e); });
        connect(m, &grid::Grid::changed, this, [this, g](int c, int r) { hucreDegisti(g, c, r); });
    }
    // Enter at the end of the rooms goes on in a new room; Escape takes back
    // a new row nothing was typed into (a building or floor row brings the
    // rows of the place chosen again).
    izgara(2).setRowAdder([this] { SatirEkle(2); });
    for (int g = 0; g < 2; ++g)
        connect(g_[g]->grid(), &grid::Grid::rowTakenBack, this, [this, g] { tiklandi(g, 1, izgara(g).activeRow()); });
    // The caret moved to another building or floor, by whatever key (Tab
    // too) or by the program: the grids below show that place, so that what
    // is typed next goes to the place the clerk sees chosen.
    for (int g = 0; g < 2; ++g)
        connect(g_[g]->grid(), &grid::Grid::activeCellChanged, this, [this, g](int row, int) { yerSecildi(g, row); });
    connect(binaEkle, &QPushButton::clicked, this, [this] { SatirEkle(0); });
    connect(katEkle, &QPushButton::clicked, this, [this] { SatirEkle(1); });
    connect(odaEkle, &QPushButton::clicked, this, [this] { SatirEkle(2); });
    connect(binaSil, &QPushButton::clicked, this, [this] { BinaKatOdaSil(0); });
    connect(katSil, &QPushButton::clicked, this, [this] { BinaKatOdaSil(1); });
    connect(odaSil, &QPushButton::clicked, this, [this] { BinaKatOdaSil(2); });
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
    // Escape where no grid takes it (it steps back a grid from the floors and
    // rooms) closes the screen, with its question when an edit is open.
    setEscapeButton(cikis);

    core::KomutCalistir(QStringLiteral("BinalariDoldur"), [this] {
        veri_ = std::make_unique<OdaTanimlama>(core::YilVeritabaniAc());
        BinalariDoldur();
    });
}

Frm_Yeni_Oda::~Frm_Yeni_Oda() = default;

grid::Grid& Frm_Yeni_Oda::izgara(int g) const
{
    return *g_[g]->grid();
}

QString Frm_Yeni_Oda::anahtar(int g, int row) const
{
    return izgara(g).text(row, 1).trimmed();
}

QString Frm_Yeni_Oda::kayitliAnahtar(int g, int row) const
{
    return izgara(g).text(row, kayitliSutun(g)).trimmed();
}

void Frm_Yeni_Oda::BinalariDoldur()
{
    if (!veri_) return;
    yukleniyor_ = true;
    const QStringList binalar = veri_->Binalar();
    grid::Grid& b = izgara(0);
    if (binalar.isEmpty()) {
        b.setMaxRows(0);
        b.setMaxRows(1);
        izgara(1).setMaxRows(0);
        izgara(2).setMaxRows(0);
        odaBina_.clear();
        odaKat_.clear();
        katBina_.clear();
    } else {
        b.setMaxRows(binalar.size());
        for (int r = 1; r <= binalar.size(); ++r) {
            b.setText(r, 1, binalar.at(r - 1));
            b.setText(r, 2, binalar.at(r - 1));
        }
        b.setActiveCell(1, 1);
        katOdaDoldur(binalar.first(), 1, QString());
        katOdaDoldur(binalar.first(), 2, anahtar(1, 1));
    }
    yukleniyor_ = false;
}

void Frm_Yeni_Oda::katOdaDoldur(const QString& bina, int g, const QString& kat)
{
    yukleniyor_ = true;
    if (g == 1) {
        const QStringList katlar = veri_->Katlar(bina);
        grid::Grid& k = izgara(1);
        k.setMaxRows(0);
        k.setMaxRows(katlar.size());
        for (int r = 1; r <= katlar.size(); ++r) {
            k.setText(r, 1, katlar.at(r - 1));
            k.setText(r, 2, katlar.at(r - 1));
            k.setText(r, 3, bina);
        }
        izgara(2).setMaxRows(0);
        odaBina_.clear();
        odaKat_.clear();
        katBina_ = bina;
        if (!katlar.isEmpty()) k.setActiveCell(1, 1);
    } else {
        const auto odalar = veri_->Odalar(bina, kat);
        grid::Grid& o = izgara(2);
        o.beginUpdate();
        o.setMaxRows(0);
        o.setMaxRows(int(odalar.size()));
        int r = 0;
        for (const OdaSatiri& s : odalar) odaSatiriniYaz(++r, s);
        o.endUpdate();
        odaBina_ = bina;
        odaKat_ = kat;
    }
    yukleniyor_ = false;
}

void Frm_Yeni_Oda::odaSatiriniYaz(int r, const OdaSatiri& s)
{
    grid::Grid& o = izgara(2);
    o.setText(r, 1, s.odaNo);
    o.setText(r, 11, s.siralama);
    o.setText(r, 12, s.odaNo);
    o.setText(r, 9, s.kat);
    o.setText(r, 2, QString::number(s.yatak));
    o.setText(r, 3, QString::number(s.doluYatak));
    o.setText(r, 4, QString::number(s.dolap));
    o.setText(r, 5, QString::number(s.doluDolap));
    o.setDouble(r, 6, s.m2);
    o.setText(r, 7, TurMetni(s.turKodu));
    o.setText(r, 8, s.aciklama);
}

void Frm_Yeni_Oda::satiriGeriAl(int g, int row)
{
    // The row shows what is stored, and a row never stored shows nothing:
    // after a save, and after a refused or failed write, so that nothing on
    // screen looks saved that is not.
    grid::Grid& m = izgara(g);
    if (row < 1 || row > m.maxRows()) return;
    const QString kayitli = kayitliAnahtar(g, row);
    yukleniyor_ = true;
    if (g < 2) {
        m.setText(row, 1, kayitli);
    } else {
        std::optional<OdaSatiri> kayit;
        if (!kayitli.isEmpty() && veri_)
            core::KomutCalistir(QStringLiteral("OdaSatiriGeriAl"), [&] {
                kayit = veri_->Oda(odaBina_, m.text(row, 9).trimmed(), kayitli);
            });
        if (kayit) {
            odaSatiriniYaz(row, *kayit);
        } else {
            for (int c : {1, 2, 3, 4, 5, 6, 8, 9, 11, 12}) m.setText(row, c, QString());
            m.setText(row, 7, kYatakhane);
        }
    }
    yukleniyor_ = false;
}

bool Frm_Yeni_Oda::bekleyenVar(int g)
{
    // Typing a refused write left waiting is not dropped by showing another
    // place or adding a row: the grid the command is for tries its own once
    // more (its refusal says why), and while any waits the command does
    // nothing (leaving that grid has just tried and said so).
    for (int i = 0; i < 3; ++i) {
        grid::Grid& m = izgara(i);
        if (!m.editPending() || (i == g && m.commitEdit())) continue;
        if (i != g) g_[i]->setFocus();
        return true;
    }
    return false;
}

void Frm_Yeni_Oda::tiklandi(int g, int col, int row)
{
    (void)col;
    if (row < 1 || !veri_ || bekleyenVar(g)) return;
    core::KomutCalistir(QStringLiteral("KatOdaDoldur"), [&] {
        if (g == 0) {
            const QString bina = kayitliAnahtar(0, row);
            katOdaDoldur(bina, 1, QString());
            if (!bina.isEmpty()) katOdaDoldur(bina, 2, anahtar(1, 1));
        } else if (g == 1) {
            const QString kat = kayitliAnahtar(1, row);
            if (!kat.isEmpty()) katOdaDoldur(kayitliAnahtar(0, izgara(0).activeRow()), 2, kat);
        }
    });
}

void Frm_Yeni_Oda::yerSecildi(int g, int row)
{
    if (yukleniyor_ || !veri_ || row < 1 || row > izgara(g).maxRows()) return;
    const QString kayitli = kayitliAnahtar(g, row);
    if (kayitli.isEmpty()) return;  // a row not stored yet has nothing below it
    if (g == 0 && text::turkishEquals(kayitli, katBina_)) return;
    if (g == 1 && text::turkishEquals(kayitli, odaKat_) &&
        text::turkishEquals(kayitliAnahtar(0, izgara(0).activeRow()), odaBina_))
        return;
    tiklandi(g, 1, row);
}

void Frm_Yeni_Oda::tusBirakildi(int g, int vk)
{
    // A building or floor reached by the arrows or by Enter shows its floors and rooms.
    if ((vk == 38 || vk == 40 || vk == 13) && g < 2) tiklandi(g, 1, izgara(g).activeRow());
    grid::Grid& o = izgara(2);
    if (o.activeCol() == 2 && vk != 38 && vk != 40 && vk != 37 && vk != 39 && vk != 13 && o.activeRow() >= 1) {
        const QString yatak = o.editMode() ? o.editText() : o.text(o.activeRow(), 2);
        o.setText(o.activeRow(), 4, yatak);
    }
}

void Frm_Yeni_Oda::tusBasildi(int g, grid::KeyDownEvent* e)
{
    if (e->vk == 113) {
        e->vk = 0;
        SatirEkle(g);
    } else if (e->vk == 114) {
        e->vk = 0;
        BinaKatOdaSil(g);
    } else if (e->vk == 27 && g > 0) {
        e->vk = 0;
        g_[g - 1]->setFocus();
    }
}

void Frm_Yeni_Oda::SatirEkle(int g)
{
    if (bekleyenVar(g)) return;
    grid::Grid& m = izgara(g);
    const int r = m.maxRows() + 1;
    m.setMaxRows(r);
    if (g == 2) {
        m.setText(r, 7, kYatakhane);
    } else {
        // A new building or floor starts with empty grids below it, so that
        // nothing of the place shown before is written under the new one.
        izgara(1 + (g == 0 ? 0 : 1)).setMaxRows(0);
        if (g == 0) {
            izgara(2).setMaxRows(0);
            katBina_.clear();
        }
        odaBina_.clear();
        odaKat_.clear();
    }
    grid::caretToAddedRow(*g_[g], r);
    m.setEditMode(true);
}

bool Frm_Yeni_Oda::yaz()
{
    return common::YazmaYetkisiniSor(dugum_, this);
}

void Frm_Yeni_Oda::hucreDegisti(int g, int col, int row)
{
    if (yukleniyor_ || !veri_ || row < 1) return;
    bool geriAl = false;  // the write was refused: the row shows the stored values again
    // Nothing written, the typing stays: another copy held the file, or
    // deleted the room (never added back), or kept changing it, or the key
    // typed is taken.
    bool reddedildi = false;
    const auto kaydet = [&] {
        grid::Grid& m = izgara(g);
        const QString key = anahtar(g, row);
        // A key that another row of the grid holds (letter case ignored, as
        // the database compares keys).
        for (int r = 1; r <= m.maxRows(); ++r) {
            if (r == row || key.isEmpty()) continue;
            if (text::turkishEquals(anahtar(g, r), key)) {
                sys::msgBox(kMukerrer);
                reddedildi = true;
                return;
            }
        }
        const QString kayitli = kayitliAnahtar(g, row);
        const QString bina = g == 0 ? key : kayitliAnahtar(0, izgara(0).activeRow());
        if (col == 1 && !kayitli.isEmpty() && key != kayitli) {
            if (key.isEmpty()) {
                m.setText(row, 1, kayitli);
                return;
            }
            // The question is about the students placed under the old key:
            // with nobody there, the rename changes this row only and asks
            // nothing (the room "1" a new floor is stored as, renamed to
            // the first room typed).
            const Seviye seviye = Seviye(g);
            const SilmeKontrolu kullanim =
                g == 0   ? veri_->KullanimKontrol(seviye, kayitli, QString(), QString())
                : g == 1 ? veri_->KullanimKontrol(seviye, bina, kayitli, QString())
                         : veri_->KullanimKontrol(seviye, odaBina_, m.text(row, 9), kayitli);
            if (kullanim.kullanimda
                && sys::msgBox(QStringLiteral(" Degistirmek istediğiniz bilgiyi diğer tüm bilgilerde de degiştirmek "
                                              "istediğinize eminmisiniz."),
                               sys::vbOKCancel | sys::vbQuestion | sys::vbDefaultButton2) != sys::vbOK) {
                m.setText(row, 1, kayitli);
                return;
            }
            if (!yaz()) {
                geriAl = true;
                return;
            }
            // A place renamed by another copy, or deleted, is said as it is.
            const core::KayitBildirimi b =
                g == 0   ? veri_->YenidenAdlandir(Seviye::Bina, kayitli, QString(), QString(), key)
                : g == 1 ? veri_->YenidenAdlandir(Seviye::Kat, bina, kayitli, QString(), key)
                         : veri_->YenidenAdlandir(Seviye::Oda, odaBina_, m.text(row, 9), kayitli, key);
            if (!common::Bildir(b, this)) {
                reddedildi = true;
                return;
            }
            m.setText(row, kayitliSutun(g), key);
            if (g == 0 && text::turkishEquals(odaBina_, kayitli)) odaBina_ = key;
            if (g == 1) {
                if (text::turkishEquals(odaKat_, kayitli)) odaKat_ = key;
                grid::Grid& o = izgara(2);
                for (int r = 1; r <= o.maxRows(); ++r)
                    if (text::turkishEquals(o.text(r, 9).trimmed(), kayitli)) o.setText(r, 9, key);
            }
            if (g == 2) m.setText(row, 11, SiralamaAnahtari(key));
            return;
        }
        if (g < 2) {
            if (!kayitli.isEmpty() || key.isEmpty()) return;  // nothing but the key to write
            if (!yaz()) {
                geriAl = true;
                return;
            }
            if (g == 1 && bina.isEmpty()) return;  // written once its building is
            const core::KayitBildirimi b = g == 0 ? veri_->YerTutucuKaydet(key) : veri_->YerTutucuKaydet(bina, key);
            if (!common::Bildir(b, this)) {
                reddedildi = true;
                return;
            }
            m.setText(row, 2, key);
            if (g == 1) m.setText(row, 3, bina);
            if (g == 0) {
                katOdaDoldur(key, 1, QString());
                katOdaDoldur(key, 2, anahtar(1, 1));
            } else {
                katOdaDoldur(bina, 2, key);
                // The new floor is stored as its room "1": the clerk goes on
                // in that room's number, its text selected, so that the room
                // number typed next replaces it (once the Enter that stored
                // the floor has done its own moves).
                QTimer::singleShot(0, this, [this] {
                    grid::Grid& o = izgara(2);
                    if (o.maxRows() < 1) return;
                    g_[2]->setFocus();
                    o.setActiveCell(1, 1);
                    o.setEditMode(true);
                    o.setEditorCaret(-1, true);
                    emit o.editSelectAll();
                });
            }
            return;
        }
        // A room row: written under the building and floor the grid was filled for.
        QString kat = m.text(row, 9).trimmed();
        if (kat.isEmpty()) kat = odaKat_.isEmpty() ? (izgara(1).maxRows() == 0 ? QStringLiteral("1") : QString()) : odaKat_;
        QString odaBina = odaBina_.isEmpty() ? bina : odaBina_;
        OdaDegerleri d;
        bool ok1 = true, ok2 = true, ok3 = true;
        d.yatak = core::SayiOku(m.text(row, 2), &ok1);
        d.dolap = core::SayiOku(m.text(row, 4), &ok2);
        d.m2 = OndalikOku(m.value(row, 6), &ok3);
        d.turKodu = TurHarfi(m.text(row, 7));
        d.aciklama = m.text(row, 8).trimmed();
        if (key.isEmpty() || odaBina.isEmpty() || kat.isEmpty()) return;  // written once the key is typed
        if (!yaz()) {
            geriAl = true;
            return;
        }
        if (!common::Bildir(veri_->OdaKaydet(odaBina, kat, key, kayitli, &d, common::SoruKutusu(this)), this)) {
            reddedildi = true;
            return;
        }
        {
            m.setText(row, 12, key);
            m.setText(row, 9, kat);
            m.setText(row, 11, SiralamaAnahtari(key));
            if (odaBina_.isEmpty()) {
                odaBina_ = odaBina;
                odaKat_ = kat;
            }
            // The row shows what is stored now, also what the user chose to
            // keep of another copy's values and what that copy changed in
            // columns this save did not write.
            geriAl = true;
        }
    };
    const bool tamam = common::KayitCalistir(
        QStringLiteral("OdaSatiriKaydet"), QFileInfo(veri_->veritabani().path()).fileName(),
        [&] {
            try {
                kaydet();
            } catch (const db::Error& e) {
                reddedildi = core::MesgulMu(e);
                throw;
            }
        },
        this);
    if (reddedildi) {
        // The row keeps the clerk's values, the refused cell what it held,
        // and the typing waits in that cell's open edit, plainly not stored:
        // the Enter that was refused moves nowhere and opens no new row, and
        // Enter again tries the same write once the file is free (a room
        // another copy deleted is refused again, never added back).
        izgara(g).refuseChange();
        return;
    }
    if (!tamam || geriAl) satiriGeriAl(g, row);
}

bool Frm_Yeni_Oda::hasUnsavedChanges() const
{
    for (int g = 0; g < 3; ++g)
        if (izgara(g).editPending()) return true;
    return false;
}

bool Frm_Yeni_Oda::saveChanges()
{
    // Stores the waiting typing as Enter would; a write refused again keeps
    // the screen open with it.
    for (int g = 0; g < 3; ++g)
        if (izgara(g).editPending() && !izgara(g).commitEdit()) return false;
    return !hasUnsavedChanges();
}

void Frm_Yeni_Oda::BinaKatOdaSil(int g)
{
    if (!veri_ || bekleyenVar(g)) return;
    core::KomutCalistir(QStringLiteral("BinaKatOdaSil"), [&] {
        grid::Grid& m = izgara(g);
        const int row = m.activeRow();
        if (row < 1 || row > m.maxRows()) return;
        const QString kayitli = kayitliAnahtar(g, row);
        if (kayitli.isEmpty()) {  // a row never written: only the grid holds it
            m.deleteRows(row, 1);
            m.setMaxRows(m.maxRows() - 1);
            return;
        }
        const QString bina = g == 0 ? kayitli : (g == 2 && !odaBina_.isEmpty() ? odaBina_ : kayitliAnahtar(0, izgara(0).activeRow()));
        const QString kat = g == 1 ? kayitli : (g == 2 ? m.text(row, 9).trimmed() : QString());
        const Seviye s = Seviye(g);
        const SilmeKontrolu k = veri_->KullanimKontrol(s, bina, kat, kayitli);
        if (k.kullanimda) {
            if (k.kullanim.ogrenci == 0 && k.kullanim.etut == 0)
                sys::msgBox(QStringLiteral(" Silmek istediğiniz oda nöbet yeri olarak kullanılmaktadır. "
                                           "Bu bilgiyi silemezsiniz."),
                            sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"));
            else if (g == 2)
                sys::msgBox(kayitli + QStringLiteral(" nolu oda öğrenceiler tarafından kullanılıyor. Bu odayı silemezsiniz"),
                            sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Dikkat"));
            else
                sys::msgBox(QStringLiteral(" Silmek istediğiniz bilgi öğrenci üzerinde kullanılmaktadır. "
                                           "Bu bilgiyi silemezsiniz."));
            return;
        }
        const QString soru = g == 0   ? kayitli + QStringLiteral(" nolu binayı silmek istediğinize emin misiniz?")
                             : g == 1 ? kayitli + QStringLiteral(" nolu katı silmek istediğinize emin misiniz?")
                                      : kayitli + QStringLiteral(" nolu odayı silmek istediğinize emin misiniz?");
        if (sys::msgBox(soru, sys::vbYesNo | sys::vbQuestion) != sys::vbYes) return;
        if (!yaz()) return;
        // A room goes only as the grid showed it: one another copy changed
        // since is asked about first ("Hayır" keeps it). Nothing goes that
        // another copy put a student in meanwhile: the clerk is told.
        if (g == 2) {
            core::KayitBildirimi b = veri_->OdaSil(bina, kat, kayitli, common::SoruKutusu(this));
            if (b.baslik.isEmpty()) b.baslik = QStringLiteral("Dikkat");
            common::Bildir(b, this);
        } else {
            QString mesaj;
            veri_->Sil(s, bina, kat, kayitli, &mesaj);
            if (!mesaj.isEmpty()) sys::msgBox(mesaj, sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Dikkat"));
        }
        BinalariDoldur();
    });
}

}  // namespace rooms
