#include "rooms/OdaYerleri.h"

#include "rooms/YerlesimDegisimi.h"
#include "rooms/YerlesimKurali.h"

#include "core/Hata.h"
#include "core/Yetki.h"
#include "platform/grid/Grid.h"
#include "platform/sys/Prompter.h"
#include "platform/text/TurkishText.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace rooms {

namespace {

constexpr int kYatakSutunSayisi = 13;

// One student's row as the bed grid shows it.
const char* kYatakOgrencisi =
    "SELECT OgrenciKonaklik.A_Ogr_Konaklik_No, OgrenciKonaklik.A_Ogr_Yatak_No, OgrenciKonaklik.A_ogr_yatak_no2, "
    "OgrenciGenel.Ogr_Adi, OgrenciGenel.Ogr_Soyadi, OgrenciGenel.Ogr_Dusunceler, OgrenciGenel.Ogr_Sinif, "
    "OgrenciGenel.Ogr_Numarasi FROM OgrenciKonaklik LEFT JOIN OgrenciGenel "
    "ON OgrenciKonaklik.A_Ogr_Konaklik_No = OgrenciGenel.Ogr_Konaklik_No ";

// The students of a room as the bed grid shows them, with what a save
// compares of each (his placement, as stored, and the row's identity), read
// in the same pass: no second read of each student's row.
const char* kOdaOgrencileri =
    "SELECT OgrenciKonaklik.A_Ogr_Konaklik_No, OgrenciKonaklik.A_Ogr_Yatak_No, OgrenciKonaklik.A_ogr_yatak_no2, "
    "OgrenciGenel.Ogr_Adi, OgrenciGenel.Ogr_Soyadi, OgrenciGenel.Ogr_Dusunceler, OgrenciGenel.Ogr_Sinif, "
    "OgrenciGenel.Ogr_Numarasi, OgrenciKonaklik.rowid, OgrenciKonaklik.A_Ogr_Bina_No, OgrenciKonaklik.A_Ogr_Kat_No, "
    "OgrenciKonaklik.A_Ogr_Oda_No, OgrenciKonaklik.A_Ogr_Dolap_No FROM OgrenciKonaklik LEFT JOIN OgrenciGenel "
    "ON OgrenciKonaklik.A_Ogr_Konaklik_No = OgrenciGenel.Ogr_Konaklik_No "
    "WHERE OgrenciKonaklik.A_Ogr_Bina_No=? AND OgrenciKonaklik.A_Ogr_Kat_No=? AND OgrenciKonaklik.A_Ogr_Oda_No=? "
    "ORDER BY OgrenciKonaklik.A_Ogr_Konaklik_No";

// The placement a save compares of a student of kOdaOgrencileri's row.
void YeriHatirla(core::YuklenenDegerler& yerler, const db::Recordset& rs)
{
    static const QString bina = QStringLiteral("a_ogr_bina_no"), kat = QStringLiteral("a_ogr_kat_no"),
                         oda = QStringLiteral("a_ogr_oda_no"), yatak = QStringLiteral("a_ogr_yatak_no"),
                         dolap = QStringLiteral("a_ogr_dolap_no"), no = QStringLiteral("a_ogr_konaklik_no");
    QHash<QString, db::Value> yer;
    yer.reserve(6);
    yer.insert(no, rs.fields(0).value());
    yer.insert(yatak, rs.fields(1).value());
    yer.insert(bina, rs.fields(9).value());
    yer.insert(kat, rs.fields(10).value());
    yer.insert(oda, rs.fields(11).value());
    yer.insert(dolap, rs.fields(12).value());
    yerler.kucukAdlarlaHatirla({rs.fields(0).value()}, std::move(yer), rs.fields(8).value().asInt());
}

void ogrenciyiYaz(grid::Grid& g, int r, const db::Recordset& rs)
{
    g.setText(r, kYsNo, QString::number(rs.fields(0).asInt()));
    g.setText(r, kYsAdi, core::Metin(rs.fields(3).value()));
    g.setText(r, kYsSoyadi, core::Metin(rs.fields(4).value()));
    g.setText(r, kYsAciklama, core::Metin(rs.fields(5).value()));
    g.setText(r, kYsYatak, core::Metin(rs.fields(1).value()));
    g.setText(r, kYsSinif, core::Metin(rs.fields(6).value()));
    g.setText(r, kYsOkulNo, core::Metin(rs.fields(7).value()));
    g.setText(r, kYsYatak2, core::Metin(rs.fields(2).value()));
}

// How the screen tells the clerk why it did not take what he typed or
// saved: one function, each kind of box as the screen has always shown it.
enum class Kutu {
    Bilgi,  // a number already in the grid, a bed held by a student listed apart
    Hata,   // no student under the number
    Uyari,  // a refused or failed save
};

void Soyle(const QString& metin, Kutu kutu)
{
    switch (kutu) {
    case Kutu::Bilgi: sys::msgBox(metin, sys::vbOKOnly); break;
    case Kutu::Hata: sys::msgBox(metin, sys::vbOKOnly | sys::vbCritical, QStringLiteral("Dikkat")); break;
    case Kutu::Uyari: sys::msgBox(metin, sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Dikkat")); break;
    }
}

}  // namespace

QString ListedeVarMesaji(int satir)
{
    return QStringLiteral("Bu Numara ") + QString::number(satir) + QStringLiteral(". satırda listeye eklenmiş.");
}

void OdaListesiniHazirla(grid::Grid& g)
{
    g.setMaxCols(7);
    g.setMaxRows(0);
    const char* basliklar[] = {"Bina No", "Kat No", "Oda No", "Kapasite", "Dolu", "Boş", "Açıklama"};
    const double genislik[] = {6, 6, 6, 7, 5, 5, 0};
    for (int c = 1; c <= 7; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislik[c - 1]);
    }
    g.setColHidden(kOlAciklama, true);
    g.setLocked(-1, -1, true);
    g.setOperationMode(grid::OperationMode::Row);
}

void YatakGridiniHazirla(grid::Grid& g)
{
    g.setMaxCols(kYatakSutunSayisi);
    g.setMaxRows(0);
    const char* basliklar[] = {"Konaklik No", "Ad", "Soyad", "Açıklama", "bos", "Bina No", "Kat No",
                               "Oda No", "Yatak No", "", "", "", "Alternatif Yatak No"};
    const double genislik[] = {10, 11, 12, 10, 4, 7, 7, 7, 8, 6, 6, 4, 16};
    for (int c = 1; c <= kYatakSutunSayisi; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislik[c - 1]);
    }
    for (int c : {kYsAciklama, kYsBos, kYsSinif, kYsOkulNo, kYsBos2}) g.setColHidden(c, true);
    g.setColHidden(AlternatifYatakGosterilir() ? kYsYatak : kYsYatak2, true);
    g.setKind(-1, kYsNo, grid::CellKind::Integer);
    grid::CellStyle sayi;
    sayi.min = -99999999;
    sayi.max = 99999999;
    g.setStyle(grid::Scope::column(kYsNo), sayi);
    for (int c = 2; c <= kYatakSutunSayisi; ++c) g.setLocked(-1, c, true);
    g.setToolTip(QStringLiteral("F10 Tuşuna basarak kayıtlı öğrencileri öğrenci listesinden seçebilirsiniz."));
}

OdaYerleri::OdaYerleri(db::Database v, QString dugum)
    : v_(std::move(v)), dugum_(std::move(dugum)), odalar_(std::make_unique<grid::Grid>()),
      yataklar_(std::make_unique<grid::Grid>()), alternatif_(AlternatifYatakGosterilir())
{
    OdaListesiniHazirla(*odalar_);
    YatakGridiniHazirla(*yataklar_);
}

OdaYerleri::~OdaYerleri() = default;

QString OdaYerleri::AyriListeMetni() const
{
    QStringList adlar;
    for (const OgrenciYeri& o : ayri_)
        adlar << QString::number(o.konaklikNo) + u' ' + o.adi + u' ' + o.soyadi +
                     (o.yatak.isEmpty() ? QString() : QStringLiteral(" (") + o.yatak + u')');
    return GecersizYatakMetni(adlar);
}

std::vector<KapasiteSatiri> OdaYerleri::yatakhaneler()
{
    std::vector<KapasiteSatiri> hepsi = KapasiteOku(v_);
    std::vector<KapasiteSatiri> out;
    for (KapasiteSatiri& s : hepsi)
        if (s.turKodu.compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0) out.push_back(std::move(s));
    return out;
}

void OdaYerleri::KapasiteGoster(Mod mod)
{
    const std::vector<KapasiteSatiri> odalar = yatakhaneler();
    grid::Grid& g = *odalar_;
    const bool yeniden = mod == Mod::Yeniden || g.maxRows() != int(odalar.size());
    g.beginUpdate();
    if (yeniden) g.setMaxRows(int(odalar.size()));
    int satir = 0;
    int gosterilecek = 0;
    for (const KapasiteSatiri& s : odalar) {
        ++satir;
        if (yeniden) {
            g.setText(satir, kOlBina, s.bina);
            g.setText(satir, kOlKat, s.kat);
            g.setText(satir, kOlOda, s.oda);
            g.setText(satir, kOlKapasite, QString::number(s.kapasite));
            g.setText(satir, kOlAciklama, s.aciklama);
        }
        g.setText(satir, kOlDolu, s.dolu ? QString::number(s.dolu) : QString());
        g.setText(satir, kOlBos, QString::number(s.bos()));
        if (gosterilen_ > 0 && text::turkishEquals(s.bina, bina_) && text::turkishEquals(s.kat, kat_) &&
            text::turkishEquals(s.oda, oda_))
            gosterilecek = satir;
    }
    g.endUpdate();
    KapasiteRenklendir(g);
    if (gosterilecek == 0 && !odalar.empty()) gosterilecek = 1;
    SpredeGetir(gosterilecek);
}

bool OdaYerleri::SpredeGetir(int satir)
{
    grid::Grid& y = *yataklar_;
    y.setMaxRows(0);
    silinen_.clear();
    ayri_.clear();
    tutulan_.clear();
    yerler_.temizle();
    degisti_ = false;
    if (satir < 1 || satir > odalar_->maxRows()) {
        gosterilen_ = 0;
        bina_.clear();
        kat_.clear();
        oda_.clear();
        return false;
    }
    gosterilen_ = satir;
    bina_ = odalar_->text(satir, kOlBina).trimmed();
    kat_ = odalar_->text(satir, kOlKat).trimmed();
    oda_ = odalar_->text(satir, kOlOda).trimmed();
    const int n = int(std::max<qint64>(0, core::SayiOku(odalar_->text(satir, kOlKapasite))));
    y.setMaxRows(n);
    tutulan_.assign(size_t(n), 0);

    // The read is ended, not rolled back: a rollback makes the connection
    // forget what it worked out for its statements, which the save would
    // then work out again.
    db::Transaction okuma(v_, db::Transaction::Read);
    static const QString sorgu = QString::fromUtf8(kOdaOgrencileri);
    bool okundu = false;
    y.beginUpdate();
    for (db::Recordset rs = v_.query(sorgu, {bina_, kat_, oda_}); !rs.eof(); rs.moveNext()) {
        okundu = true;
        bool gecerli = false;
        const qint64 yatak = core::SayiOku(core::Metin(rs.fields(1).value()), &gecerli);
        if (gecerli && yatak >= 1 && yatak <= n && tutulan_[size_t(yatak - 1)] == 0) {
            const int r = int(yatak);
            ogrenciyiYaz(y, r, rs);
            y.setText(r, kYsBina, bina_);
            y.setText(r, kYsKat, kat_);
            y.setText(r, kYsOda, oda_);
            tutulan_[size_t(r - 1)] = rs.fields(0).asInt();
            YeriHatirla(yerler_, rs);
        } else {
            OgrenciYeri o;
            o.konaklikNo = rs.fields(0).asInt();
            o.yatak = core::Metin(rs.fields(1).value());
            o.adi = core::Metin(rs.fields(3).value());
            o.soyadi = core::Metin(rs.fields(4).value());
            ayri_.push_back(o);
        }
    }
    y.endUpdate();
    okuma.commit();
    return okundu;
}

bool OdaYerleri::OdaSec(int satir)
{
    if (satir == gosterilen_) return true;
    if (degisti_) {
        const int cevap = sys::msgBox(kYerlerKaydetSorusu, sys::vbYesNo | sys::vbInformation, kOdaYerleriBasligi);
        if (cevap == sys::vbYes && !YerleriKaydet()) return false;
    }
    SpredeGetir(satir);
    return true;
}

int OdaYerleri::SprControl(int satir) const
{
    const QString aranan = QString::number(core::SayiOku(yataklar_->text(satir, kYsNo)));
    for (int r = 1; r <= yataklar_->maxRows(); ++r)
        if (r != satir && yataklar_->text(r, kYsNo).trimmed() == aranan) return r;
    return 0;
}

int OdaYerleri::FindInSprdeKacTane(const QString& metin, int sutun, int atla) const
{
    int n = 0;
    for (int r = 1; r <= yataklar_->maxRows(); ++r)
        if (r != atla && yataklar_->text(r, sutun).trimmed() == metin.trimmed()) ++n;
    return n;
}

bool OdaYerleri::OgrenciGetir(qint64& no, int satir, bool elle)
{
    grid::Grid& y = *yataklar_;
    if (satir < 1 || satir > y.maxRows()) return false;
    if (elle && gosterilen_ > 0) {
        // The bed held at the load by a student listed apart, unless the grid
        // already places him elsewhere or he was taken out. A bed another
        // copy gives meanwhile is the save's to find, inside its write.
        for (const OgrenciYeri& o : ayri_) {
            bool gecerli = false;
            if (core::SayiOku(o.yatak, &gecerli) != satir || !gecerli) continue;
            const qint64 sahibi = o.konaklikNo;
            bool yerli = std::find(silinen_.begin(), silinen_.end(), sahibi) != silinen_.end();
            for (int r = 1; r <= y.maxRows() && !yerli; ++r)
                yerli = r != satir && tutulan_[size_t(r - 1)] == sahibi;
            if (yerli) continue;
            const QString s = QString::number(sahibi);
            Soyle(QStringLiteral(" Bu bilgiler ") + s + QStringLiteral(" nolu öğrencide kullanılmaktadır.") +
                      QStringLiteral(" Bu bilgiyi başka bir öğrencide kullanabilmek için ") + s +
                      QStringLiteral(" numaralı öğrencinin bilgisini değiştirmelisiniz."),
                  Kutu::Bilgi);
            no = sahibi;
            break;
        }
    }
    db::Transaction okuma(v_, db::Transaction::Read);
    {
        db::Recordset rs = v_.query(QString::fromUtf8(kYatakOgrencisi) +
                                        QStringLiteral("WHERE OgrenciKonaklik.A_Ogr_Konaklik_No=?"),
                                    {no});
        if (rs.eof()) {
            okuma.commit();
            return false;
        }
        ogrenciyiYaz(y, satir, rs);
    }
    tutulan_[size_t(satir - 1)] = no;
    // His placement as it was when he came into the grid: the save writes
    // only what the clerk changed of it.
    if (!yerler_.iceriyor({no})) yerler_.oku(v_, {no});
    okuma.commit();
    degisti_ = true;
    return true;
}

void OdaYerleri::satiriBosalt(int satir, int ilkSutun)
{
    for (int c = ilkSutun; c <= kYatakSutunSayisi; ++c) yataklar_->setText(satir, c, QString());
}

void OdaYerleri::cikar(qint64 no)
{
    if (no != 0 && std::find(silinen_.begin(), silinen_.end(), no) == silinen_.end()) silinen_.push_back(no);
}

void OdaYerleri::NumaraDegisti(int satir)
{
    if (satir < 1 || satir > yataklar_->maxRows()) return;
    const qint64 eski = tutulan_[size_t(satir - 1)];
    const QString t = yataklar_->text(satir, kYsNo).trimmed();
    if (eski != 0 && t == QString::number(eski)) return;
    cikar(eski);
    tutulan_[size_t(satir - 1)] = 0;
    satiriBosalt(satir, kYsAdi);
    degisti_ = true;
}

bool OdaYerleri::NumaraGir(int satir)
{
    grid::Grid& y = *yataklar_;
    if (satir < 1 || satir > y.maxRows()) return false;
    NumaraDegisti(satir);
    if (const int diger = SprControl(satir)) {
        Soyle(ListedeVarMesaji(diger), Kutu::Bilgi);
        y.setText(satir, kYsNo, QString());
        return false;
    }
    bool gecerli = false;
    qint64 no = core::SayiOku(y.text(satir, kYsNo), &gecerli);
    if (gecerli && no != 0 && tutulan_[size_t(satir - 1)] == no) return true;
    if (gecerli && no != 0 && OgrenciGetir(no, satir, true)) return true;
    Soyle(kOgrenciKayitliDegil, Kutu::Hata);
    y.setText(satir, kYsNo, QStringLiteral("0"));
    return false;
}

bool OdaYerleri::SeciciIleEkle(qint64 no, int satir, bool f10)
{
    grid::Grid& y = *yataklar_;
    if (no == 0 || satir < 1 || satir > y.maxRows()) return false;
    const QString aranan = QString::number(no);
    for (int r = 1; r <= y.maxRows(); ++r)
        if (r != satir && y.text(r, kYsNo).trimmed() == aranan) {
            Soyle(f10 ? QStringLiteral(" Bu öğrenci numarası ekranda var")
                      : QStringLiteral(" Bu öğrenci numarası listede kayıtlı. "),
                  Kutu::Bilgi);
            return false;
        }
    const qint64 eski = tutulan_[size_t(satir - 1)];
    if (eski != no) {
        cikar(eski);
        tutulan_[size_t(satir - 1)] = 0;
        satiriBosalt(satir, kYsNo);
    }
    if (OgrenciGetir(no, satir, false)) return true;
    Soyle(kOgrenciKayitliDegil, Kutu::Hata);
    return false;
}

void OdaYerleri::Sil(int satir)
{
    grid::Grid& y = *yataklar_;
    const int n = y.maxRows();
    if (satir < 1 || satir > n) return;
    cikar(tutulan_[size_t(satir - 1)]);
    y.beginUpdate();
    for (int r = satir; r < n; ++r) {
        for (int c = 1; c <= kYatakSutunSayisi; ++c) y.setText(r, c, y.text(r + 1, c));
        tutulan_[size_t(r - 1)] = tutulan_[size_t(r)];
    }
    satiriBosalt(n, kYsNo);
    tutulan_[size_t(n - 1)] = 0;
    y.endUpdate();
    degisti_ = true;
}

void OdaYerleri::Duzeltme()
{
    if (FindInSprdeKacTane(QString(), kYsNo, 0) == yataklar_->maxRows()) return;
    yedek_.clear();
    for (int r = 1; r <= yataklar_->maxRows(); ++r) {
        if (core::SayiOku(yataklar_->text(r, kYsNo)) == 0) continue;
        QStringList s;
        for (int c = kYsNo; c <= kYsAciklama; ++c) s << yataklar_->text(r, c);
        yedek_.push_back(s);
    }
}

QString OdaYerleri::KayitKontrol()
{
    const grid::Grid& y = *yataklar_;
    // Each number's first row, for the rows below it: one pass over the beds.
    QHash<qint64, int> ilkSatir;
    ilkSatir.reserve(y.maxRows());
    // Only for a number read from the file; ended, not rolled back (see
    // SpredeGetir), whichever way the check ends.
    struct Okuma {
        std::optional<db::Transaction> tx;
        ~Okuma()
        {
            if (tx) try {
                    tx->commit();
                } catch (...) {
                }
        }
    } okuma;
    for (int r = 1; r <= y.maxRows(); ++r) {
        const QString t = y.text(r, kYsNo).trimmed();
        if (t.isEmpty()) continue;
        bool gecerli = false;
        const qint64 no = core::SayiOku(t, &gecerli);
        if (!gecerli)
            return QStringLiteral("%1. satırdaki Konaklik No \"%2\" bir numara değil. Bilgiler kaydedilmedi.").arg(r).arg(t);
        if (no == 0) continue;
        if (const int o = ilkSatir.value(no))
            return QStringLiteral("%1 numaralı öğrenci %2. ve %3. satırlarda var; bir öğrenci tek yatağa "
                                  "yerleştirilebilir. Bilgiler kaydedilmedi.")
                .arg(no)
                .arg(o)
                .arg(r);
        ilkSatir.insert(no, r);
        // A student the grid loaded is the plan's to find gone (its one
        // sentence says so); only a number typed without a look-up is read.
        if (yerler_.iceriyor({no})) continue;
        if (!okuma.tx) okuma.tx.emplace(v_, db::Transaction::Read);
        if (v_.scalar(QStringLiteral("SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?"), {no}).asInt() == 0)
            return QStringLiteral("%1. satırdaki %2 numarasında bir öğrenci kayıtlı değil. Bilgiler kaydedilmedi.")
                .arg(r)
                .arg(no);
    }
    return {};
}

bool OdaYerleri::YerleriKaydet(const core::DegisiklikSorucu& sor)
{
    if (gosterilen_ < 1) return true;
    if (!core::YazmaYetkisiniSor(dugum_)) return false;
    const QString hata = KayitKontrol();
    if (!hata.isEmpty()) {
        Soyle(hata, Kutu::Uyari);
        return false;
    }
    const grid::Grid& y = *yataklar_;
    // A placement's columns; `dolap` only when the locker is written.
    const auto yeri = [](const db::Value& bina, const db::Value& kat, const db::Value& oda, const db::Value& yatak,
                         const std::optional<db::Value>& dolap) {
        QList<core::YazilacakAlan> alanlar{{QStringLiteral("A_Ogr_Bina_No"), bina, QStringLiteral("Bina")},
                                           {QStringLiteral("A_Ogr_Kat_No"), kat, QStringLiteral("Kat")},
                                           {QStringLiteral("A_Ogr_Oda_No"), oda, QStringLiteral("Oda")},
                                           {QStringLiteral("A_Ogr_Yatak_No"), yatak, QStringLiteral("Yatak")}};
        if (dolap) alanlar.append({QStringLiteral("A_Ogr_Dolap_No"), *dolap, QStringLiteral("Dolap")});
        return alanlar;
    };
    // Each student of the grid is written as one placement (room, bed and
    // locker compared, asked about and written as one), only where the
    // clerk placed him anew: the row is his bed and his locker; one left
    // in his bed keeps his stored locker, and one without a locker gets it.
    YerlesimDegisimi degisim(yerler_);
    QList<YerlesimKontrolu> denetimler;
    std::vector<qint64> yerdekiler;
    {
        std::optional<db::Transaction> okuma;
        for (int r = 1; r <= y.maxRows(); ++r) {
            const qint64 no = core::SayiOku(y.text(r, kYsNo));
            if (no == 0) continue;
            yerdekiler.push_back(no);
            if (!yerler_.iceriyor({no})) {
                if (!okuma) okuma.emplace(v_, db::Transaction::Read);
                yerler_.oku(v_, {no});
            }
            const auto* yuklu = yerler_.degerler({no});
            const auto kayitli = [&](const char* sutun) {
                return yuklu ? core::Metin(yuklu->value(QLatin1String(sutun))) : QString();
            };
            IstenenYer onceki{kayitli("a_ogr_bina_no"), kayitli("a_ogr_kat_no"), kayitli("a_ogr_oda_no"),
                              kayitli("a_ogr_yatak_no"), kayitli("a_ogr_dolap_no")};
            const QString sira = QString::number(r);
            const bool dolabiKalir = YeriKalir({bina_, kat_, oda_, sira, {}}, onceki) && !onceki.dolap.isEmpty();
            const QList<core::YazilacakAlan> hedef =
                yeri(bina_, kat_, oda_, sira, dolabiKalir ? std::nullopt : std::optional<db::Value>(sira));
            bool yerinde = yuklu != nullptr;
            for (const core::YazilacakAlan& a : hedef)
                yerinde = yerinde && core::AyniGorunen(yuklu->value(core::KucukAd(a.sutun)), a.deger);
            if (yerinde) continue;
            degisim.ekle({no, QStringLiteral("%1 numaralı öğrenci").arg(no), hedef});
            denetimler.append({no, std::move(onceki), std::make_shared<YerlesimDenetimi>()});
        }
        if (okuma) okuma->commit();
    }
    // Students taken out lose their whole placement (room, bed and locker),
    // each only while still as he was when he came into the grid: one
    // another copy moved to another bed or locker of this room is asked
    // about first; one no longer in this room is left where he is.
    for (qint64 no : silinen_) {
        if (std::find(yerdekiler.begin(), yerdekiler.end(), no) != yerdekiler.end()) continue;
        const auto buOdada = [this](const QHash<QString, db::Value>& kayitli) {
            return text::turkishEquals(core::Metin(kayitli.value(QStringLiteral("a_ogr_bina_no"))), bina_) &&
                   text::turkishEquals(core::Metin(kayitli.value(QStringLiteral("a_ogr_kat_no"))), kat_) &&
                   text::turkishEquals(core::Metin(kayitli.value(QStringLiteral("a_ogr_oda_no"))), oda_);
        };
        degisim.ekle({no, QStringLiteral("%1 numaralı öğrenci").arg(no), yeri({}, {}, {}, {}, db::Value()), buOdada});
    }
    core::KayitBildirimi sonuc;
    // Each student the save places, checked inside the write by the placing
    // conditions on what it leaves stored: the room still exists, is a
    // dormitory and is not reserved for the other gender, the bed is one of
    // its beds and no other student holds bed or locker.
    const bool ok = core::KomutCalistir(QStringLiteral("kaydet"), [&] {
        sonuc = degisim.kaydet(
            v_,
            [&](core::KayitPlani& plan) {
                if (!denetimler.isEmpty()) plan.kosulEkle(YerlesimKosulu(denetimler, &SerbestDolapAtamasi));
            },
            sor);
    });
    if (!ok) return false;
    if (!sonuc.kaydedildi) {
        if (sonuc.tur == core::KayitTuru::KosulBozuk)
            for (const YerlesimKontrolu& d : std::as_const(denetimler))
                if (!d.sonuc->tutuyor()) {
                    sonuc.metin += QStringLiteral("\n%1 numaralı öğrenci: %2").arg(QString::number(d.no), d.sonuc->mesaj());
                    break;
                }
        Soyle(sonuc.metin, Kutu::Uyari);
        return false;
    }
    silinen_.clear();
    degisti_ = false;
    KapasiteGoster(Mod::Say);
    // Saved, with students taken out whom another copy deleted or placed
    // elsewhere meanwhile: named, and why they were left as they are.
    if (!sonuc.metin.isEmpty()) Soyle(sonuc.metin, Kutu::Uyari);
    return true;
}

}  // namespace rooms
