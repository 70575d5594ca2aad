/*
 * Drives a two-pane seating screen in which each pane pairs a list of study rooms with a grid of
 * that room's seats, and the left pane can show the students without a room instead. Choosing a
 * room loads its stored seats into the grid and keeps what was read in goster_ and okunan_. Moves,
 * typed numbers and ticks then change just the grids and raise degisti_. Kaydet compares the grids
 * with what was read, plans the differences, checks them before and inside the write, and reloads
 * both panes. A grid row number is the seat number, so moving a row reseats its student.
 */
#include "rooms/EtutYerleri.h"

#include "core/Hata.h"
#include "core/Yetki.h"
#include "platform/grid/Grid.h"
#include "platform/sys/Prompter.h"
#include "platform/text/TurkishText.h"
#include "rooms/KapasiteListesi.h"
#include "rooms/OdaDegistirme.h"
#include "rooms/OdaYerleri.h"
#include "rooms/YerlesimKurali.h"

#include <QSet>
#include <QVariantMap>
#include <algorithm>

namespace rooms {

namespace {

// Swaps, shifts and clears in the seat grids run over columns 1 to this number, hidden ones
// included. The caption and width arrays in EtutSiralariniHazirla are indexed with it too and need
// as many entries.
constexpr int kSiraSutunSayisi = 8;

bool iceriyor(const std::vector<qint64>& v, qint64 no)
{
    return std::find(v.begin(), v.end(), no) != v.end();
}

void uyar(const QString& metin)
{
    sys::msgBox(metin, sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Dikkat"));
}

// A study room as a message names it: its label, or its place when the room
// is no longer defined.
QString EtutEtiketi(db::Database& v, const QString& bina, const QString& kat, const QString& oda)
{
    const QString etiket = OdaEtiketi(v, bina, kat, oda);
    return etiket.isEmpty() ? YerEtiketi(QString(), bina, kat, oda) : etiket;
}

// A save whose rows, once written, would seat two students on one seat, one
// student in two rooms or two class presidents in one room: thrown inside
// the write, so nothing is stored.
struct YerlesimCakismasi {
    // The finished text for the clerk; Kaydet catches the exception and shows this as it stands.
    QString mesaj;
};

// A seat the save gives refused by the seat conditions, told with the room
// as the pane names it.
QString etutEngeliMesaji(db::Database& v, const EtutDenetimi& d, const QString& etiket, qint64 no, qint64 sira)
{
    // Starts with a space because it is appended directly after a finished sentence. The three
    // refusals about a changed room definition use it, as the grid no longer fits the room; the
    // other two carry their own ending, which tells the clerk the layout on screen is kept.
    const QString son = QStringLiteral(" Bilgiler kaydedilmedi; etüdü yeniden getirip tekrar yerleştiriniz.");
    switch (d.engel) {
    case EtutEngeli::SalonYok:
        return QStringLiteral("\"%1\" etüdü artık tanımlı değil; %2 numaralı öğrenci oraya yerleştirilmedi.")
                   .arg(etiket)
                   .arg(no) +
               son;
    case EtutEngeli::EtutDegil:
        return QStringLiteral("\"%1\" artık bir etüt salonu değil; %2 numaralı öğrenci oraya yerleştirilmedi.")
                   .arg(etiket)
                   .arg(no) +
               son;
    case EtutEngeli::SiraYok:
        return QStringLiteral("\"%1\" etüdünde artık %2. sıra yok; %3 numaralı öğrenci oraya yerleştirilmedi.")
                   .arg(etiket)
                   .arg(sira)
                   .arg(no) +
               son;
    case EtutEngeli::SiraDolu:
        return QStringLiteral("\"%1\" etüdünün %2. sırasında %3 numaralı öğrenci kayıtlı; %4 numaralı öğrenci de oraya "
                              "yerleşecekti. Bir sırada tek öğrenci oturur. Bilgiler kaydedilmedi; ekrandaki yerleşim "
                              "duruyor.")
            .arg(etiket)
            .arg(sira)
            .arg(d.tutan)
            .arg(no);
    case EtutEngeli::BaskaEtutte:
        return QStringLiteral("%1 numaralı öğrenci başka bir yerden \"%2\" etüdüne yerleştirilmiş; bir öğrenci tek bir "
                              "etüde yerleştirilebilir. Bilgiler kaydedilmedi; ekrandaki yerleşim duruyor.")
            .arg(no)
            .arg(EtutEtiketi(v, d.baskaSalon.bina, d.baskaSalon.kat, d.baskaSalon.oda));
    // No obstacle means no message, so this case leads to the empty return. Without a default
    // label a compiler can warn when a new EtutEngeli value has no case here.
    case EtutEngeli::Yok: break;
    }
    return {};
}

}  // namespace

void EtutListesiniHazirla(grid::Grid& g)
{
    // Captions and widths are taken by position, c - 1, so both arrays must follow the order of
    // the kEl column constants through which the rest of the class reads the list.
    g.setMaxCols(6);
    g.setMaxRows(0);
    const char* basliklar[] = {"Etüt Açıklama", "Bina No", "Kat No", "Oda No", "Kapasitesi", "Açıklama"};
    // The first column as wide as "ETÜT ATANMAYAN ÖĞRENCİLER"; the others
    // and the row numbers as narrow as their captions allow, so that all
    // still fit the view.
    const double genislik[] = {25.6, 7, 6.3, 6.7, 8.6, 0};
    g.setColWidth(0, 3);
    for (int c = 1; c <= 6; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislik[c - 1]);
    }
    // Hidden but still filled: Ac, OdaSec and BolmeSecildi copy the room's note from this column
    // into aciklama_.
    g.setColHidden(kElAciklama, true);
    g.setKind(-1, kElKapasite, grid::CellKind::Integer);
    g.setLocked(-1, -1, true);
    g.setOperationMode(grid::OperationMode::Row);
}

void EtutSiralariniHazirla(grid::Grid& g, bool sag)
{
    g.setMaxCols(kSiraSutunSayisi);
    // Starts without rows; EtutOgrencileriniGetir later gives the grid one row for each seat of
    // the chosen room, or AtanmayanlariGetir one for each student without a room.
    g.setMaxRows(0);
    const char* basliklar[] = {"Konaklik No", "Ad", "Soyad", "Açıklama", "bos", "Etut No", "", "Snf Bşk"};
    // The number and the check column as narrow as their captions allow: the
    // names get the room the grid has beside its buttons.
    const double genislik[] = {7.5, 10, 11, 8, 4, 4, 4, 3.5};
    for (int c = 1; c <= kSiraSutunSayisi; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislik[c - 1]);
    }
    g.setRowHeight(0, 22);   // two-line headers
    // Fills the caption left empty in the array above, whose spelling differs between the panes.
    // The column itself is hidden on the next step.
    g.setHeaderText(kEsSira, sag ? QStringLiteral("Etüd Sira No") : QStringLiteral("Etüd Sıra No"));
    // Hidden columns still travel with their row when it is swapped, shifted or dragged. Kaydet
    // takes the seat from the row number and not from kEsSira, which keeps the seat as it was
    // loaded.
    for (int c : {kEsAciklama, kEsBos, kEsEtutNo, kEsSira}) g.setColHidden(c, true);
    g.setKind(-1, kEsNo, grid::CellKind::Integer);
    grid::CellStyle sayi;
    sayi.min = -99999999;
    sayi.max = 99999999;
    g.setStyle(grid::Scope::column(kEsNo), sayi);
    g.setKind(-1, kEsBos, grid::CellKind::Integer);
    g.setKind(-1, kEsBaskan, grid::CellKind::Check);
    // Name and surname come from the student's record once a number is accepted, so they are not
    // for typing.
    g.setLocked(-1, kEsAdi, true);
    g.setLocked(-1, kEsSoyadi, true);
    g.setToolTip(QStringLiteral("F10 Tuşuna basarak kayıtlı öğrencileri öğrenci listesinden seçebilirsiniz."));
}

EtutYerleri::EtutYerleri(db::Database v, QString dugum) : v_(std::move(v)), dugum_(std::move(dugum))
{
    // Builds and lays out the four grids without reading the database; Ac does the first load. The
    // pane constants have to be 0 and 1, because this loop, ayniOda and the "1 - b" in
    // KayitKontrol use them as plain indexes.
    for (int b = 0; b < 2; ++b) {
        odalar_[b] = std::make_unique<grid::Grid>();
        siralar_[b] = std::make_unique<grid::Grid>();
        EtutListesiniHazirla(*odalar_[b]);
        EtutSiralariniHazirla(*siralar_[b], b == kSagBolme);
    }
}

// Defined here, where grid::Grid is a complete type, because deleting the grids through their
// smart pointers needs that.
EtutYerleri::~EtutYerleri() = default;

QString EtutYerleri::AyriListeMetni(int bolme) const
{
    // The entries were put together by EtutOgrencileriniGetir as "number (seat)". With none of
    // them the result is empty, so a caller can tell that there is nothing to show.
    const auto& a = goster_[bolme].ayri;
    if (a.empty()) return {};
    QStringList s(a.begin(), a.end());
    return QStringLiteral("Sıra numarası geçersiz öğrenciler (kayıtlı hâlleriyle kalır): ") + s.join(QStringLiteral(", "));
}

void EtutYerleri::Ac()
{
    // The lists have to be filled before row 1 of each can be loaded. Row 1 means different things
    // in the panes: on the left it is the line for students without a room, on the right the first
    // study room. Unsaved edits are lost here, which is why EtutTanimla asks first. The right pane
    // ends up active.
    EtutOdalariniGetir();
    aktif_ = kSolBolme;
    EtutOgrencileriniGetir(kSolBolme, 1);
    aciklama_.clear();
    aktif_ = kSagBolme;
    EtutOgrencileriniGetir(kSagBolme, 1);
    aciklama_ = odalar_[kSagBolme]->text(1, kElAciklama).trimmed();
}

void EtutYerleri::EtutOdalariniGetir()
{
    grid::Grid& sol = *odalar_[kSolBolme];
    grid::Grid& sag = *odalar_[kSagBolme];
    // The left list gets one row more than the right one, for the students without a room. The
    // same room therefore sits one row lower there: row 3 on the right is row 4 on the left. The
    // empty building cell written below is what EtutOgrencileriniGetir recognises this row by.
    sol.setMaxRows(1);
    sol.setText(1, kElEtiket, kAtanmayanlar);
    for (int c = kElBina; c <= kElAciklama; ++c) sol.setText(1, c, QString());
    sag.setMaxRows(0);
    db::Recordset rs = v_.query(QStringLiteral("SELECT ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Yatak_Sayisi, ODA_Aciklama "
                                               "FROM Oda WHERE ODA_Turu='E' ORDER BY ODA_Bina_No, ODA_Kat_No, ODA_Oda_No"));
    for (; !rs.eof(); rs.moveNext()) {
        const QString bina = core::Metin(rs.fields(0).value()), kat = core::Metin(rs.fields(1).value()),
                      oda = core::Metin(rs.fields(2).value()), aciklama = core::Metin(rs.fields(4).value());
        // The order has to match the columns from kElEtiket to kElAciklama, since the loop below
        // picks each text as hucreler[c - 1].
        const QString hucreler[] = {YerEtiketi(aciklama, bina, kat, oda), bina, kat, oda,
                                    QString::number(rs.fields(3).asInt()), aciklama};
        for (grid::Grid* g : {&sol, &sag}) {
            const int r = g->maxRows() + 1;
            g->setMaxRows(r);
            for (int c = kElEtiket; c <= kElAciklama; ++c) g->setText(r, c, hucreler[c - 1]);
        }
    }
    // Cleared although the seat grids still hold their old rows; Ac reloads both of them straight
    // afterwards.
    degisti_ = false;
    BantlariBoya(sol, kElBina, 1, sol.maxCols(), sol.shadowColor(), kBinaRengi2, kBinaRengi1);
}

void EtutYerleri::satiriYaz(int bolme, int satir, qint64 no, const QString& adi, const QString& soyadi)
{
    grid::Grid& g = *siralar_[bolme];
    // Writes the number and the names and leaves the tick and the hidden columns of the row as
    // they were. A caller that needs those set has to do it itself, as EtutOgrencileriniGetir
    // does.
    g.setText(satir, kEsNo, QString::number(no));
    g.setText(satir, kEsAdi, adi);
    g.setText(satir, kEsSoyadi, soyadi);
}

void EtutYerleri::EtutOgrencileriniGetir(int bolme, int satir)
{
    grid::Grid& liste = *odalar_[bolme];
    grid::Grid& g = *siralar_[bolme];
    Gosterilen& s = goster_[bolme];
    // What was shown and read before is dropped first, so a row outside the list leaves an empty
    // pane with no room instead of the previous room's data. Edits in the grid go too, so callers
    // save or ask beforehand.
    s = Gosterilen{};
    okunan_[bolme].temizle();
    g.setMaxRows(0);
    if (satir < 1 || satir > liste.maxRows()) return;
    s.satir = satir;
    s.bina = liste.text(satir, kElBina).trimmed();
    s.kat = liste.text(satir, kElKat).trimmed();
    s.oda = liste.text(satir, kElOda).trimmed();
    // An empty building on the left marks the line for students without a room. Nothing is put
    // into okunan_ or yuklenen for it, as these students have no stored seat to compare with or to
    // take out.
    if (s.bina.isEmpty() && bolme == kSolBolme) {
        s.atanmayanlar = true;
        AtanmayanlariGetir();
        return;
    }
    // The capacity fixes the number of rows, and with it the highest seat that can be shown; a
    // negative capacity counts as 0.
    const int n = int(std::max<qint64>(0, core::SayiOku(liste.text(satir, kElKapasite))));
    g.setMaxRows(n);
    // Keeps the seat query and the name lookup made for each student inside one read.
    db::Transaction okuma(v_, db::Transaction::Read);
    // Each seat with its identity first: a seat deleted and given again
    // under the same room and student since is another record, never
    // written or taken out in its place.
    static const QString sorgu =
        QStringLiteral("SELECT %1, Etud_Konaklik_No, Etud_Sira, Etud_Sinif_Baskani, Etud_Bina_No, "
                       "Etud_Kat_No, Etud_Oda_No FROM EtutOgrencileri "
                       "WHERE Etud_Bina_No=? AND Etud_Kat_No=? AND Etud_Oda_No=? "
                       "ORDER BY Etud_Sira, Etud_Konaklik_No")
            .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("EtutOgrencileri")));
    db::Recordset rs = v_.query(sorgu, {s.bina, s.kat, s.oda});
    g.beginUpdate();
    for (; !rs.eof(); rs.moveNext()) {
        // Field 0 is the record's identity column, so the student number is field 1, the seat
        // field 2 and the president mark field 3.
        const qint64 no = rs.fields(1).asInt();
        const qint64 sira = rs.fields(2).asInt();
        // Also a seat without a grid row: typed into the grid, its student
        // is one this screen read from the room.
        okunan_[bolme].hatirla({s.bina, s.kat, s.oda, no}, rs);
        // A seat outside the grid, or one already filled, goes to the separate list. Rows come
        // sorted by seat and then by number, so the lowest number gets a shared seat. With 20
        // seats and the stored rows 101 at 5, 140 at 5 and 150 at 23, student 101 is shown in row
        // 5 and the list gets "140 (5)" and "150 (23)".
        if (sira < 1 || sira > n || !g.text(int(sira), kEsNo).isEmpty()) {
            s.ayri.push_back(QString::number(no) + QStringLiteral(" (") + QString::number(sira) + u')');
            continue;
        }
        const OgrenciYeri y = OgrenciYeriOku(v_, no);
        const int r = int(sira);
        satiriYaz(bolme, r, no, y.adi, y.soyadi);
        g.setText(r, kEsEtutNo, QString());
        g.setText(r, kEsSira, QString::number(sira));
        // Only a stored 1 ticks the box; a blank mark or another number shows as unticked.
        g.setText(r, kEsBaskan, rs.fields(3).asInt() == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        // Holds just the students who got a grid row. Kaydet takes out those listed here who are
        // missing from the grid, so the ones in the separate list are not removed by a save.
        s.yuklenen.push_back(no);
    }
    g.endUpdate();
}

void EtutYerleri::AtanmayanlariGetir()
{
    grid::Grid& g = *siralar_[kSolBolme];
    g.setMaxRows(0);
    // A seat in whichever study room takes a student off this list. The LEFT JOIN keeps a student
    // who has no row in OgrenciGenel; such a student appears with empty names.
    db::Recordset rs = v_.query(QStringLiteral(
        "SELECT OgrenciKonaklik.A_Ogr_Konaklik_No, OgrenciGenel.Ogr_Adi, OgrenciGenel.Ogr_Soyadi FROM OgrenciKonaklik "
        "LEFT JOIN OgrenciGenel ON OgrenciKonaklik.A_Ogr_Konaklik_No = OgrenciGenel.Ogr_Konaklik_No "
        "WHERE OgrenciKonaklik.A_Ogr_Konaklik_No NOT IN (SELECT Etud_Konaklik_No FROM EtutOgrencileri) "
        "ORDER BY OgrenciKonaklik.A_Ogr_Konaklik_No"));
    g.beginUpdate();
    for (; !rs.eof(); rs.moveNext()) {
        const int r = g.maxRows() + 1;
        g.setMaxRows(r);
        satiriYaz(kSolBolme, r, rs.fields(0).asInt(), core::Metin(rs.fields(1).value()), core::Metin(rs.fields(2).value()));
    }
    g.endUpdate();
}

bool EtutYerleri::kaydetSor()
{
    // True lets the caller go on: nothing was changed, the save worked, or the clerk declined it.
    // A failed save gives false, and the caller must stop so that the edits stay on screen.
    if (!degisti_) return true;
    const int cevap = sys::msgBox(kYerlerKaydetSorusu, sys::vbYesNo | sys::vbInformation, kEtutBasligi);
    if (cevap == sys::vbYes) return Kaydet();
    // Declined: neither pane keeps edits that look saved.
    degisti_ = false;
    for (int b : {kSolBolme, kSagBolme}) EtutOgrencileriniGetir(b, goster_[b].satir);
    return true;
}

bool EtutYerleri::OdaSec(int bolme, int satir)
{
    // Has to come before the load, because Kaydet still needs the grid, goster_ and okunan_ of the
    // room being left. It also precedes the row check, so a declined save has discarded the edits
    // even if the row then proves invalid.
    if (!kaydetSor()) return false;
    if (satir < 1 || satir > odalar_[bolme]->maxRows()) return false;
    aktif_ = bolme;
    EtutOgrencileriniGetir(bolme, satir);
    aciklama_ = odalar_[bolme]->text(satir, kElAciklama).trimmed();
    return true;
}

void EtutYerleri::BolmeSecildi(int bolme)
{
    // Switches the active pane without reloading or asking about edits. Besides the note, aktif_
    // decides which side AyniEtutKayitMesaji tells the clerk to change.
    aktif_ = bolme;
    const int r = goster_[bolme].satir;
    aciklama_ = r > 0 ? odalar_[bolme]->text(r, kElAciklama).trimmed() : QString();
}

bool EtutYerleri::EtutTanimla()
{
    if (!kaydetSor()) return false;
    // Ac leaves the right pane active, so the pane in use is remembered and put back after the
    // reload.
    const int aktif = aktif_;
    Ac();
    aktif_ = aktif;
    return true;
}

bool EtutYerleri::Yukari(int bolme, int satir)
{
    grid::Grid& g = *siralar_[bolme];
    if (satir <= 1 || satir > g.maxRows()) return false;
    // Swaps whole rows, so the two students trade seats and each keeps his tick. The first row has
    // nothing above it and is refused.
    g.swapRange({satir, 1, satir, kSiraSutunSayisi}, {satir - 1, 1, satir - 1, kSiraSutunSayisi});
    degisti_ = true;
    return true;
}

bool EtutYerleri::Asagi(int bolme, int satir)
{
    grid::Grid& g = *siralar_[bolme];
    // The last row has no seat below to trade with, so it is refused here.
    if (satir < 1 || satir >= g.maxRows()) return false;
    g.swapRange({satir, 1, satir, kSiraSutunSayisi}, {satir + 1, 1, satir + 1, kSiraSutunSayisi});
    degisti_ = true;
    return true;
}

bool EtutYerleri::OgrenciGetir(int bolme, qint64 no, int satir)
{
    // Raised before the checks, so the screen counts as edited even when the number is then
    // refused.
    degisti_ = true;
    grid::Grid& g = *siralar_[bolme];
    if (satir < 1 || satir > g.maxRows() || no == 0) return false;
    const OgrenciYeri y = OgrenciYeriOku(v_, no);
    // A konaklikNo of 0 means that no student was found. The row is written only after this test,
    // so a refused number leaves the names already there untouched.
    if (y.konaklikNo == 0) return false;
    satiriYaz(bolme, satir, no, y.adi, y.soyadi);
    g.setText(satir, kEsAciklama, QString());
    return true;
}

bool EtutYerleri::NumaraGir(int bolme, int satir)
{
    grid::Grid& g = *siralar_[bolme];
    if (satir < 1 || satir > g.maxRows()) return false;
    // Reading the cell as a number and writing it back as text gives it the form satiriYaz uses,
    // so it can be compared with the other rows as text. Only this pane is searched; a student
    // present in both panes is caught by KayitKontrol.
    const QString aranan = QString::number(core::SayiOku(g.text(satir, kEsNo)));
    for (int r = 1; r <= g.maxRows(); ++r)
        if (r != satir && g.text(r, kEsNo).trimmed() == aranan) {
            sys::msgBox(ListedeVarMesaji(r), sys::vbOKOnly);
            g.setText(satir, kEsNo, QString());
            return false;
        }
    bool gecerli = false;
    const qint64 no = core::SayiOku(g.text(satir, kEsNo), &gecerli);
    if (gecerli && OgrenciGetir(bolme, no, satir)) return true;
    degisti_ = true;
    sys::msgBox(kOgrenciKayitliDegil, sys::vbOKOnly | sys::vbCritical, QStringLiteral("Dikkat"));
    // A 0 seats nobody: KayitKontrol and Kaydet pass over it. The cell is not empty though, so
    // BosSiraBul and OgrencileriAl, which test for empty text, treat the row as occupied until it
    // is cleared.
    g.setText(satir, kEsNo, QStringLiteral("0"));
    for (int c = kEsAdi; c <= kEsAciklama; ++c) g.setText(satir, c, QString());
    return false;
}

bool EtutYerleri::SeciciIleEkle(int bolme, qint64 no, int satir)
{
    grid::Grid& g = *siralar_[bolme];
    if (no == 0 || satir < 1 || satir > g.maxRows()) return false;
    // The number comes from the picker and not from the cell, so a duplicate or an unknown student
    // leaves the row as it was, unlike in NumaraGir, which has to reset what was typed.
    for (int r = 1; r <= g.maxRows(); ++r)
        if (r != satir && core::SayiOku(g.text(r, kEsNo)) == no) {
            sys::msgBox(QStringLiteral(" Bu öğrenci numarası ekranda var."), sys::vbOKOnly);
            return false;
        }
    if (OgrenciGetir(bolme, no, satir)) return true;
    sys::msgBox(kOgrenciKayitliDegil, sys::vbOKOnly | sys::vbCritical, QStringLiteral("Dikkat"));
    return false;
}

int EtutYerleri::OgrencileriAl(int bolme, const QVariantList& ogrenciler)
{
    grid::Grid& g = *siralar_[bolme];
    const grid::Grid& sol = *siralar_[kSolBolme];
    auto gridde = [](const grid::Grid& h, qint64 no) {
        for (int r = 1; r <= h.maxRows(); ++r)
            if (core::SayiOku(h.text(r, kEsNo)) == no) return true;
        return false;
    };
    int alinan = 0;
    for (const QVariant& o : ogrenciler) {
        const QVariantMap m = o.toMap();
        const qint64 no = m.value(QStringLiteral("konaklikNo")).toLongLong();
        // Students already in the left pane or in the target grid are passed over. As the target
        // is searched again for each student, a number that occurs twice in the incoming list is
        // also taken once.
        if (no == 0 || gridde(sol, no) || gridde(g, no)) continue;
        int bos = 0;
        for (int r = 1; r <= g.maxRows() && bos == 0; ++r)
            if (g.text(r, kEsNo).trimmed().isEmpty()) bos = r;
        // A full grid takes nobody else and gives no message; the caller can tell from the count.
        // Of 5 students with 1 already on the left and 3 free rows, 3 are taken and 3 is returned.
        if (bos == 0) continue;
        // The names are taken from the caller's list without a database lookup; KayitKontrol
        // checks at saving that the number is registered.
        satiriYaz(bolme, bos, no, m.value(QStringLiteral("adi")).toString(), m.value(QStringLiteral("soyadi")).toString());
        ++alinan;
    }
    if (alinan) degisti_ = true;
    return alinan;
}

void EtutYerleri::Sil(int bolme, int satir)
{
    grid::Grid& g = *siralar_[bolme];
    const int n = g.maxRows();
    if (satir < 1 || satir > n) return;
    g.beginUpdate();
    // Closes the gap by pulling the rows below up, so those students move one seat forward.
    // Deleting row 4 of 10 puts the student of seat 5 in seat 4 and so on up to 10 into 9, and row
    // 10 is then cleared. The row count stays, as it stands for the room's seats.
    for (int r = satir; r < n; ++r)
        for (int c = 1; c <= kSiraSutunSayisi; ++c) g.setText(r, c, g.text(r + 1, c));
    g.clearRange({n, 1, n, kSiraSutunSayisi});
    g.endUpdate();
    degisti_ = true;
}

void EtutYerleri::BaskanTiklandi(int bolme, int satir)
{
    grid::Grid& g = *siralar_[bolme];
    if (satir < 1 || satir > g.maxRows()) return;
    // The clicked box is read before the loop, which unticks this row as well. Writing the value
    // back afterwards leaves one president at most, and unticking the current one leaves none.
    const QString deger = g.isChecked(satir, kEsBaskan) ? QStringLiteral("1") : QStringLiteral("0");
    for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, kEsBaskan, QStringLiteral("0"));
    g.setText(satir, kEsBaskan, deger);
    degisti_ = true;
}

bool EtutYerleri::Sirala(int sutun)
{
    // Sorting is limited to the list of students without a room. In a room the row is the seat, so
    // sorting would reseat the students.
    if (!atanmayanlarGosteriliyor()) return false;
    const grid::SortKey no{kEsNo, 1, grid::Compare::Number};
    const grid::SortKey adi{kEsAdi, 1, grid::Compare::Text};
    const grid::SortKey soyadi{kEsSoyadi, 1, grid::Compare::Text};
    QList<grid::SortKey> anahtarlar;
    // The clicked column leads and the other two settle ties, so students with the same name and
    // surname come out by number. A column other than the two names sorts by number first.
    if (sutun == kEsAdi)
        anahtarlar = {adi, soyadi, no};
    else if (sutun == kEsSoyadi)
        anahtarlar = {soyadi, adi, no};
    else
        anahtarlar = {no, adi, soyadi};
    siralar_[kSolBolme]->sortAll(anahtarlar);
    return true;
}

void EtutYerleri::Duzeltme()
{
    const grid::Grid& g = *siralar_[kSolBolme];
    // Replaces the earlier copy with the left grid's number, names and note columns. Rows without
    // a number are left out, so an entry's position in yedek_ need not be its row number.
    yedek_.clear();
    for (int r = 1; r <= g.maxRows(); ++r) {
        if (core::SayiOku(g.text(r, kEsNo)) == 0) continue;
        QStringList s;
        for (int c = kEsNo; c <= kEsAciklama; ++c) s << g.text(r, c);
        yedek_.push_back(s);
    }
}

int EtutYerleri::BosSiraBul(int bolme, int baslangic) const
{
    const grid::Grid& g = *siralar_[bolme];
    // The callback tells which rows are occupied. Birak takes -1 as no space for a shift, and any
    // other result as the last row to push down, so the row after it has to be free.
    return KaydirmaSonu(g.maxRows(), baslangic, [&](int r) { return !g.text(r, kEsNo).trimmed().isEmpty(); });
}

void EtutYerleri::SatirlariKaydir(int bolme, int ilk, int son)
{
    grid::Grid& g = *siralar_[bolme];
    // Works from the bottom up so that a row is copied before the one above overwrites it. With
    // ilk 3 and son 5, row 5 goes to 6, 4 to 5 and 3 to 4, leaving row 3 empty; going downwards
    // would spread row 3 over the rest. Row son + 1 must exist and be free, and nothing moves when
    // son is below ilk.
    for (int r = son; r >= ilk; --r) {
        for (int c = 1; c <= kSiraSutunSayisi; ++c) g.setText(r + 1, c, g.text(r, c));
        g.clearRange({r, 1, r, kSiraSutunSayisi});
    }
}

void EtutYerleri::SatirTasi(int kaynak, int hedef, int kaynakSatir, int hedefSatir)
{
    grid::Grid& k = *siralar_[kaynak];
    grid::Grid& h = *siralar_[hedef];
    // The tick and the hidden columns go along with the student. The target row is overwritten, so
    // it has to be emptied first, and the source row stays behind as an empty seat.
    for (int c = 1; c <= kSiraSutunSayisi; ++c) h.setText(hedefSatir, c, k.text(kaynakSatir, c));
    k.clearRange({kaynakSatir, 1, kaynakSatir, kSiraSutunSayisi});
}

QString EtutYerleri::AyniEtutKayitMesaji() const
{
    // The pane whose room was chosen last is the one that came to show the
    // other's room: that choice is the one to change.
    const int b = aktif_;
    return kAyniEtutMesaji + QStringLiteral("\r\nİki bölmede de aynı etüt (\"%1\") seçili: ").arg(etiket(b))
           + (b == kSolBolme ? QStringLiteral("soldaki listede başka bir etüdü ya da \"%1\" satırını seçiniz.").arg(kAtanmayanlar)
                             : QStringLiteral("sağdaki listede başka bir etüdü seçiniz."));
}

bool EtutYerleri::ayniOda() const
{
    // Birak and KayitKontrol both refuse this state: the two grids would describe the same stored
    // seats, and a save would plan them twice from different contents.
    return gercekOda(kSolBolme) && gercekOda(kSagBolme) &&
           text::turkishEquals(goster_[0].bina, goster_[1].bina) && text::turkishEquals(goster_[0].kat, goster_[1].kat) &&
           text::turkishEquals(goster_[0].oda, goster_[1].oda);
}

EtutYerleri::Birakma EtutYerleri::Birak(int kaynak, int kaynakSatir, int hedef, int hedefSatir)
{
    if (kaynak == hedef) return Birakma::Yok;
    grid::Grid& k = *siralar_[kaynak];
    grid::Grid& h = *siralar_[hedef];
    if (kaynakSatir < 1 || kaynakSatir > k.maxRows() || k.text(kaynakSatir, kEsNo).trimmed().isEmpty())
        return Birakma::Yok;
    if (hedef == kSagBolme && h.maxRows() == 0) return Birakma::Yok;
    if (ayniOda()) {
        uyar(kAyniEtutMesaji);
        return Birakma::AyniEtut;
    }
    if (hedefSatir < 1 || hedefSatir > h.maxRows()) return Birakma::Yok;
    // The list of students without a room has no capacity, so it grows by one empty row to make
    // the shift possible. With 12 filled rows and a drop on row 5, it grows to 13, rows 5 to 12
    // move to 6 to 13, and the student lands in row 5. A room never grows; its rows are its seats.
    const bool buyur = hedef == kSolBolme && atanmayanlarGosteriliyor();
    if (buyur) h.setMaxRows(h.maxRows() + 1);
    const int son = BosSiraBul(hedef, hedefSatir);
    if (son == -1) {
        // Takes back the row added above, so a refused drop leaves the list at its old length.
        if (buyur) h.setMaxRows(h.maxRows() - 1);
        uyar(kEtutKaydirmaMesaji);
        return Birakma::Kaydirilamaz;
    }
    // The shift has to come before the move, because SatirTasi writes over the target row.
    SatirlariKaydir(hedef, hedefSatir, son);
    SatirTasi(kaynak, hedef, kaynakSatir, hedefSatir);
    degisti_ = true;
    return Birakma::Tasindi;
}

QString EtutYerleri::KayitKontrol()
{
    // Returns the first reason against saving, or an empty text, and writes nothing. The first
    // pass collects who sits in each pane and who is new to its room; the second needs both panes
    // complete to compare them with each other and with the stored seats.
    if (ayniOda()) return AyniEtutKayitMesaji();
    db::Transaction okuma(v_, db::Transaction::Read);
    std::vector<qint64> oturan[2];
    std::vector<qint64> gelen[2];   // students new to the room
    for (int b : {kSolBolme, kSagBolme}) {
        if (!gercekOda(b)) continue;
        const grid::Grid& g = *siralar_[b];
        for (int r = 1; r <= g.maxRows(); ++r) {
            const QString t = g.text(r, kEsNo).trimmed();
            if (t.isEmpty()) continue;
            bool gecerli = false;
            const qint64 no = core::SayiOku(t, &gecerli);
            if (!gecerli)
                return QStringLiteral("%1. sıradaki Konaklik No \"%2\" bir numara değil. Bilgiler kaydedilmedi.").arg(r).arg(t);
            if (no == 0) continue;
            if (iceriyor(oturan[b], no))
                return QStringLiteral("%1 numaralı öğrenci bu etütte iki sırada; bir öğrencinin tek sırası olur. "
                                      "Bilgiler kaydedilmedi.")
                    .arg(no);
            oturan[b].push_back(no);
            // A student read from the room is the save's only to change, never
            // to add back: what another copy did to him since (took him out,
            // seated him elsewhere, deleted him) is that copy's.
            const Gosterilen& s = goster_[b];
            // The room is part of the key, so a student dragged over from the other pane counts as
            // new here although that pane had read him.
            if (okunan_[b].iceriyor({s.bina, s.kat, s.oda, no})) continue;
            gelen[b].push_back(no);
            if (v_.scalar(QStringLiteral("SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?"), {no}).asInt() == 0)
                return QStringLiteral("%1. sıradaki %2 numarasında bir öğrenci kayıtlı değil. Bilgiler kaydedilmedi.")
                    .arg(r)
                    .arg(no);
        }
    }
    // A student sits in one study room only: in neither pane twice, and in
    // no room that keeps his seat after this save.
    for (int b : {kSolBolme, kSagBolme}) {
        const Gosterilen& s = goster_[b];
        const int d = 1 - b;
        for (qint64 no : oturan[b]) {
            // After this test the student is known to be gone from the other pane's grid, which
            // the exemption for a moved student below relies on.
            if (iceriyor(oturan[d], no))
                return QStringLiteral("%1 numaralı öğrenci iki etütte birden; bir öğrenci tek bir etüde "
                                      "yerleştirilebilir. Bilgiler kaydedilmedi.")
                    .arg(no);
            if (!iceriyor(gelen[b], no)) continue;
            db::Recordset rs = v_.query(QStringLiteral("SELECT Etud_Bina_No, Etud_Kat_No, Etud_Oda_No FROM EtutOgrencileri "
                                                       "WHERE Etud_Konaklik_No=?"),
                                        {no});
            for (; !rs.eof(); rs.moveNext()) {
                const QString bina = core::Metin(rs.fields(0).value()), kat = core::Metin(rs.fields(1).value()),
                              oda = core::Metin(rs.fields(2).value());
                auto ayni = [&](const Gosterilen& x) {
                    return text::turkishEquals(x.bina, bina) && text::turkishEquals(x.kat, kat) &&
                           text::turkishEquals(x.oda, oda);
                };
                if (ayni(s)) continue;
                // Lets a move between the panes through. If 125 is dragged from the left room to
                // the right one, his stored seat is still in the left room, but he is in that
                // pane's yuklenen and no longer in its grid, so the same save takes him out there.
                // A seat in a third room is refused.
                if (gercekOda(d) && ayni(goster_[d]) && iceriyor(goster_[d].yuklenen, no)) continue;
                return QStringLiteral("%1 numaralı öğrenci \"%2\" etüdünde de kayıtlı; bir öğrenci tek bir etüde "
                                      "yerleştirilebilir. Bilgiler kaydedilmedi.")
                    .arg(no)
                    .arg(EtutEtiketi(v_, bina, kat, oda));
            }
        }
    }
    return {};
}

QString EtutYerleri::etiket(int bolme) const
{
    return odalar_[bolme]->text(goster_[bolme].satir, kElEtiket).trimmed();
}

QString EtutYerleri::siraAdi(int bolme, qint64 no) const
{
    return QStringLiteral("%1 numaralı öğrencinin \"%2\" etüdündeki sırası").arg(no).arg(etiket(bolme));
}

// A seat of the grid that another copy gave meanwhile to a student this
// screen did not read from the room (nor places elsewhere) is not given a
// second time to a student the save seats there: the refusal, or "".
QString EtutYerleri::verilmisSira(const Yazilan (&yazilan)[2])
{
    db::Transaction okuma(v_, db::Transaction::Read);
    for (int b : {kSolBolme, kSagBolme}) {
        if (!gercekOda(b)) continue;
        const Gosterilen& s = goster_[b];
        const grid::Grid& g = *siralar_[b];
        // Holds only the students whose seat this save writes; gridde below holds everyone in the
        // grid, whether changed or not.
        const QSet<qint64> oturacak(yazilan[b].oturtulan.begin(), yazilan[b].oturtulan.end());
        QSet<qint64> gridde;
        for (int r = 1; r <= g.maxRows(); ++r) gridde.insert(core::SayiOku(g.text(r, kEsNo)));
        db::Recordset rs = v_.query(QStringLiteral("SELECT Etud_Konaklik_No, Etud_Sira FROM EtutOgrencileri "
                                                   "WHERE Etud_Bina_No=? AND Etud_Kat_No=? AND Etud_Oda_No=?"),
                                    {s.bina, s.kat, s.oda});
        for (; !rs.eof(); rs.moveNext()) {
            const qint64 m = rs.fields(0).asInt();
            const qint64 sira = rs.fields(1).asInt();
            // Students read when the room was loaded are left to the save plan, which knows their
            // earlier values. Stored seats outside the grid cannot collide with a row.
            if (okunan_[b].iceriyor({s.bina, s.kat, s.oda, m}) || sira < 1 || sira > g.maxRows()) continue;
            const qint64 oturan = core::SayiOku(g.text(int(sira), kEsNo));
            // A refusal needs two different students on one seat, with this save writing the
            // seated one and the stored one absent from the grid. If seat 7 was free at loading,
            // the clerk put 210 there and another copy has since stored 305 on it, the save is
            // refused. Had 305 also been placed in this grid, his own row would decide his seat.
            if (oturan == 0 || oturan == m || !oturacak.contains(oturan) || gridde.contains(m)) continue;
            return QStringLiteral("%1. sıra, ekrana getirildikten sonra başka bir yerden %2 numaralı öğrenciye "
                                  "verilmiş; %3 numaralı öğrenci oraya yerleştirilmedi. Bilgiler "
                                  "kaydedilmedi; etüdü yeniden getirip tekrar yerleştiriniz.")
                .arg(sira)
                .arg(m)
                .arg(oturan);
        }
    }
    return {};
}

void EtutYerleri::yerlesimiDogrula(db::Database& v, const Yazilan (&yazilan)[2]) const
{
    // Runs inside the write through plan.ekYazim, so it reads the rows as they stand after the
    // changes, using the database object it is handed. It reports by throwing YerlesimCakismasi,
    // which leaves plan.kaydet and is caught in Kaydet.
    for (int b : {kSolBolme, kSagBolme}) {
        const Gosterilen& s = goster_[b];
        // The student's stored value of `sutun` in the room, and the lowest
        // number of another student there holding the same (Null: none).
        const auto ayniDegerli = [&](const QString& sutun, qint64 no, db::Value& deger) {
            // The column name is put into the text because SQL parameters can stand for values but
            // not for names; the values themselves are bound.
            deger = v.scalar(QStringLiteral("SELECT [%1] FROM EtutOgrencileri WHERE Etud_Bina_No=? AND Etud_Kat_No=? "
                                            "AND Etud_Oda_No=? AND Etud_Konaklik_No=?")
                                 .arg(sutun),
                             {s.bina, s.kat, s.oda, no});
            if (deger.isNull()) return db::Value();
            return v.scalar(QStringLiteral("SELECT MIN(Etud_Konaklik_No) FROM EtutOgrencileri WHERE Etud_Bina_No=? "
                                           "AND Etud_Kat_No=? AND Etud_Oda_No=? AND [%1]=? AND Etud_Konaklik_No<>?")
                                .arg(sutun),
                            {s.bina, s.kat, s.oda, deger, no});
        };
        const Yazilan& y = yazilan[b];
        for (std::size_t i = 0; i < y.oturtulan.size(); ++i) {
            const qint64 no = y.oturtulan[i];
            // The seat as the write left it: one kept for another copy on
            // "Hayır" is that copy's, not this save's to answer for.
            const db::Value sira = v.scalar(QStringLiteral("SELECT Etud_Sira FROM EtutOgrencileri WHERE Etud_Bina_No=? "
                                                           "AND Etud_Kat_No=? AND Etud_Oda_No=? AND Etud_Konaklik_No=?"),
                                            {s.bina, s.kat, s.oda, no});
            // The two lists run in parallel: y.siralar[i] is the seat planned for y.oturtulan[i].
            if (sira.isNull() || sira.asInt() != y.siralar[i]) continue;
            const EtutDenetimi d =
                EtutYeriniDenetle(v, no, {s.bina, s.kat, s.oda, sira.asInt()}, !iceriyor(y.yeni, no));
            if (!d.tutuyor()) throw YerlesimCakismasi{etutEngeliMesaji(v, d, etiket(b), no, sira.asInt())};
        }
        for (qint64 no : yazilan[b].baskan) {
            db::Value baskan;
            const db::Value diger = ayniDegerli(QStringLiteral("Etud_Sinif_Baskani"), no, baskan);
            // Kept unticked on "Hayır" (another copy's value): not this save's president.
            if (baskan.asInt() != 1) continue;
            if (!diger.isNull())
                throw YerlesimCakismasi{
                    QStringLiteral("\"%1\" etüdünde %2 numaralı öğrenci sınıf başkanı olarak kayıtlı; %3 numaralı "
                                   "öğrenci de başkan olacaktı. Bir etüdün tek sınıf başkanı olur. Bilgiler "
                                   "kaydedilmedi; etüdü yeniden getirip başkanı yeniden seçiniz.")
                        .arg(etiket(b))
                        .arg(diger.asInt())
                        .arg(no)};
        }
    }
}

namespace {

QString BaskanGorunumu(const QString& sutun, const db::Value& d)
{
    // Gives the president mark as yes or no, with everything but 1, a blank included, as no.
    // Kaydet hands this function to the list plan for showing values.
    if (sutun.compare(QLatin1String("Etud_Sinif_Baskani"), Qt::CaseInsensitive) == 0)
        return d.asInt() == 1 ? QStringLiteral("Evet") : QStringLiteral("Hayır");
    return d.isNull() ? QStringLiteral("(boş)") : d.asString().trimmed();
}

// A student's seat fields, named as the question names them.
QList<core::YazilacakAlan> alanEtiketleri(qint64 no)
{
    // Kaydet relies on the order: entry 0 is the seat and entry 1 the president mark. The values
    // are left blank here and filled in by the caller where a row is written.
    const QString ogrenci = QStringLiteral("%1 numaralı öğrenci").arg(no);
    return {{QStringLiteral("Etud_Sira"), {}, ogrenci + QStringLiteral(": Sıra")},
            {QStringLiteral("Etud_Sinif_Baskani"), {}, ogrenci + QStringLiteral(": Sınıf Başkanı")}};
}

}  // namespace

bool EtutYerleri::Kaydet(const core::DegisiklikSorucu& sor)
{
    // With no rows in either grid there is nothing to compare, so this counts as success before
    // permission is even asked for.
    if (siralar_[kSolBolme]->maxRows() == 0 && siralar_[kSagBolme]->maxRows() == 0) return true;
    if (!core::YazmaYetkisiniSor(dugum_)) return false;
    const QString hata = KayitKontrol();
    if (!hata.isEmpty()) {
        uyar(hata);
        return false;
    }
    // Only what the clerk changed: a loaded student's seat or tick, a
    // student new to the room, a loaded student taken out of it. A student
    // left as read is not written, so what another copy did to him stays.
    core::KayitPlani plan;
    // Records for each pane what the plan will write: the students seated with their seats, the
    // new ones and the presidents. verilmisSira and yerlesimiDogrula judge only these entries, not
    // the rows left as they were read.
    Yazilan yazilan[2];
    for (int b : {kSolBolme, kSagBolme}) {
        if (!gercekOda(b)) continue;
        const Gosterilen& s = goster_[b];
        core::YuklenenDegerler& okunan = okunan_[b];
        const grid::Grid& g = *siralar_[b];
        core::ListePlani liste(plan, okunan, core::Politika::Durdur(), BaskanGorunumu);
        QSet<qint64> gridde;
        for (int r = 1; r <= g.maxRows(); ++r) {
            const qint64 no = core::SayiOku(g.text(r, kEsNo));
            if (no == 0) continue;
            gridde.insert(no);
            const db::Params anahtar{s.bina, s.kat, s.oda, no};
            QList<core::YazilacakAlan> alanlar = alanEtiketleri(no);
            // The row is the seat number, so a student shifted by a drop or a deletion above him
            // gets a changed seat here.
            alanlar[0].deger = db::Value(r);
            alanlar[1].deger = db::Value(g.isChecked(r, kEsBaskan) ? 1 : 0);
            const QHash<QString, db::Value>* yuklu = okunan.degerler(anahtar);
            // Nothing was read for this student in this room, so he is added with seat and tick.
            // If he was dragged from the other pane, his old seat is taken out in that pane's
            // pass, through yuklenen.
            if (!yuklu) {
                liste.ekle(anahtar, alanlar, siraAdi(b, no));
                yazilan[b].oturtulan.push_back(no);
                yazilan[b].siralar.push_back(r);
                yazilan[b].yeni.push_back(no);
                if (g.isChecked(r, kEsBaskan)) yazilan[b].baskan.push_back(no);
                continue;
            }
            // The values as the grid shows what was read: an unticked box
            // is what a stored blank tick looks like.
            const db::Value sira = yuklu->value(QStringLiteral("etud_sira"));
            const db::Value baskan = yuklu->value(QStringLiteral("etud_sinif_baskani"));
            // Handing back the value as it was read keeps an unmoved seat from counting as a
            // change.
            if (!sira.isNull() && sira.asInt() == r) alanlar[0].deger = sira;
            // If the stored mark is blank and the box unticked, both sides mean "not president",
            // so the blank goes back in place of the 0 set above. Otherwise the save would write a
            // mark that the clerk never touched.
            if ((baskan.asInt() == 1) == g.isChecked(r, kEsBaskan)) alanlar[1].deger = baskan;
            const int i = liste.duzenle(anahtar, alanlar, siraAdi(b, no));
            if (i < 0) continue;    // left as read
            // The planned record carries just the changed fields, so its ends tell which they are.
            // If only the tick changed, the single entry is Etud_Sinif_Baskani: the seat test on
            // first() fails and the tick test on last() succeeds. If both changed, both tests
            // succeed.
            const QList<core::YazilacakAlan>& degisen = plan.kayit(i).alanlar;
            if (degisen.first().sutun == alanlar.first().sutun) {
                yazilan[b].oturtulan.push_back(no);
                yazilan[b].siralar.push_back(r);
            }
            if (degisen.last().sutun == alanlar.last().sutun && g.isChecked(r, kEsBaskan))
                yazilan[b].baskan.push_back(no);
        }
        // A student who was shown at loading and is now missing from the grid has been taken out.
        // This runs after the row loop because gridde must be complete, or students still seated
        // further down would be removed.
        for (qint64 no : s.yuklenen)
            if (!gridde.contains(no))
                liste.sil({s.bina, s.kat, s.oda, no}, siraAdi(b, no), alanEtiketleri(no));
    }
    // Inside the write, after the clerk's rows: the merged rooms hold no
    // seat twice, no student twice and one class president.
    plan.ekYazim([this, yazilan](db::Database& v) { yerlesimiDogrula(v, yazilan); });

    QString verilmis;       // a seat another copy gave meanwhile
    QString cakisma;        // the merged rows broke a seat or a room
    core::KayitSonucu sonuc;
    // Needs the completed yazilan lists and comes before the write; when it finds a refusal,
    // plan.kaydet is not called at all.
    verilmis = verilmisSira(yazilan);
    if (verilmis.isEmpty()) {
        try {
            sonuc = plan.kaydet(v_, sor);
        } catch (const YerlesimCakismasi& c) {
            cakisma = c.mesaj;
        }
    }
    // An empty text means the save went through. On a refusal degisti_ and the grids are left
    // alone, so the clerk can correct the layout and save again.
    const QString mesaj = !verilmis.isEmpty() ? verilmis : !cakisma.isEmpty() ? cakisma : sonuc.mesaj(plan);
    if (!mesaj.isEmpty()) {
        uyar(mesaj);
        return false;
    }
    // A seat the clerk took out that another copy deleted and gave again
    // meanwhile is that copy's: it stays, the clerk is told, the rest is saved.
    if (!sonuc.baskaKayitlar.isEmpty()) {
        // Works on a copy whose skipped records are replaced by those that belong to another copy,
        // so the message speaks of them while sonuc stays as it was.
        core::KayitSonucu gidenler = sonuc;
        gidenler.atlananlar = sonuc.baskaKayitlar;
        uyar(gidenler.mesaj(plan));
    }
    degisti_ = false;
    // Reloading renews okunan_ and yuklenen from the stored rows, so the next save compares with
    // what is there now. It also brings the list of students without a room up to date.
    for (int b : {kSolBolme, kSagBolme}) EtutOgrencileriniGetir(b, goster_[b].satir);
    return true;
}

}  // namespace rooms
