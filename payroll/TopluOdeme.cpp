#include "payroll/TopluOdeme.h"

#include "core/Yetki.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Grid.h"

#include <QRegularExpression>

#include <iterator>

namespace payroll {

namespace {

// The amount as stored when loaded: Null (kept as an empty text) stays
// Null, so that the save compares with what was really stored.
db::Value Yuklenen(const grid::Grid& g, int r)
{
    const QString t = g.value(r, kOdemeYuklenen);
    return t.isEmpty() ? db::Value() : db::Value(t.toLongLong());
}

// An amount as the grid shows it: a missing amount shows as 0, and so does
// an empty cell; a text that is no amount shows as itself.
QString TutarGorunumu(const db::Value& d)
{
    if (d.isNull()) return QStringLiteral("0");
    if (d.isNumber()) return QString::number(d.asInt());
    const std::optional<qint64> t = TutarOku(d.asString());
    return t ? QString::number(*t) : d.asString().trimmed();
}

// The identity of the row the amount was loaded from (0: not known).
qint64 Kimlik(const grid::Grid& g, int r) { return g.value(r, kOdemeKimlik).toLongLong(); }

// Shows a stored amount and remembers it exactly as stored, with the
// identity of the row it was read from.
void TutariGoster(grid::Grid& g, int r, const db::Value& kayitli, qint64 kimlik)
{
    g.setInteger(r, kOdemeTutar, kayitli.isNull() ? 0 : kayitli.asInt());
    g.setText(r, kOdemeYuklenen, kayitli.isNull() ? QString() : QString::number(kayitli.asInt()));
    g.setText(r, kOdemeKimlik, QString::number(kimlik));
}

// The shown amount differs from the loaded one as the grid showed it (a
// text that is no amount counts as a change): the same rule the save's
// plan leaves a row out by.
bool Degisti(const grid::Grid& g, int r)
{
    return TutarGorunumu(g.value(r, kOdemeTutar)) != TutarGorunumu(Yuklenen(g, r));
}

bool Isaretli(const grid::Grid& g, int r) { return g.value(r, kOdemeSec).trimmed() == QLatin1String("1"); }

QString AdSoyad(const grid::Grid& g, int r)
{
    return (g.text(r, kOdemeAdi).trimmed() + u' ' + g.text(r, kOdemeSoyadi).trimmed()).trimmed();
}

}  // namespace

const QList<OdemeCesidi>& OdemeCesitleri()
{
    static const QList<OdemeCesidi> cesitler = {
        {QStringLiteral("Harçlık"), QStringLiteral("A_Ogr_Harclik")},
        {QStringLiteral("Öğrenci Harcı"), QStringLiteral("A_Ogr_Ogrenim_Harci")},
        {QStringLiteral("Burs"), QStringLiteral("A_Ogr_Burs")},
        {QStringLiteral("Beslenme Gideri"), QStringLiteral("A_Ogr_Beslenme_Gideri")},
        {QStringLiteral("Kitap Kırtasiye"), QStringLiteral("A_Ogr_Kitap_Kirtasiye_Gideri")},
        {QStringLiteral("Diğer"), QStringLiteral("A_Ogr_Diger_Giderler")},
    };
    return cesitler;
}

void TopluOdemeIzgarasiKur(grid::Grid& g)
{
    g.setMaxCols(kOdemeKolonSayisi);
    g.setMaxRows(0);
    const char* basliklar[] = {"Seç", "Konaklik No", "Okul No", "Öğrenci Adı", "Öğrenci Soyadı", "Sınıf", "Tutar", "", ""};
    static_assert(std::size(basliklar) == kOdemeKolonSayisi);
    for (int k = 1; k <= kOdemeKolonSayisi; ++k) g.setHeaderText(k, QString::fromUtf8(basliklar[k - 1]));
    auto kolon = [&g](int k, grid::CellStyle s) { g.setStyle(grid::Scope::column(k), s); };
    grid::CellStyle sec;
    sec.kind = grid::CellKind::Check;
    kolon(kOdemeSec, sec);
    for (int k : {kOdemeKonaklikNo, kOdemeOkulNo}) {
        grid::CellStyle no;
        no.kind = grid::CellKind::Integer;
        no.locked = true;
        kolon(k, no);
    }
    for (int k : {kOdemeAdi, kOdemeSoyadi, kOdemeSinif}) {
        grid::CellStyle metin;
        metin.kind = grid::CellKind::Text;
        metin.locked = true;
        kolon(k, metin);
    }
    // Whole amounts: the columns behind them hold whole numbers.
    grid::CellStyle tutar;
    tutar.kind = grid::CellKind::Integer;
    tutar.min = 0;
    tutar.max = double(kEnBuyukTutar);
    tutar.align = grid::Align::Right;
    kolon(kOdemeTutar, tutar);
    g.setColHidden(kOdemeYuklenen, true);
    g.setColHidden(kOdemeKimlik, true);
}

void TopluOdemeListesiniYukle(db::Database& v, grid::Grid& g, int cesit)
{
    g.setMaxRows(0);
    g.setHeaderText(kOdemeTutar, OdemeCesitleri().value(cesit).metin);
    const QString kolon = OdemeCesitleri().value(cesit).kolon;
    if (kolon.isEmpty()) return;
    // The amount's boarding row is read with its identity (column 0).
    db::Recordset rs = v.query(QStringLiteral("SELECT %1, Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                                              "%2 FROM OgrenciGenel, OgrenciKonaklik "
                                              "WHERE Ogr_Konaklik_No=A_Ogr_Konaklik_No ORDER BY Ogr_Adi, Ogr_Soyadi")
                                   .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("OgrenciKonaklik")), kolon));
    for (; !rs.eof(); rs.moveNext()) {
        const int r = g.maxRows() + 1;
        g.setMaxRows(r);
        g.setText(r, kOdemeSec, QStringLiteral("0"));
        g.setInteger(r, kOdemeKonaklikNo, rs.fields(1).asInt());
        g.setInteger(r, kOdemeOkulNo, rs.fields(2).asInt());
        g.setText(r, kOdemeAdi, rs.fields(3).asString().trimmed());
        g.setText(r, kOdemeSoyadi, rs.fields(4).asString().trimmed());
        g.setText(r, kOdemeSinif, rs.fields(5).asString().trimmed());
        TutariGoster(g, r, rs.fields(6).value(), rs.fields(0).asInt());
    }
}

std::optional<qint64> TutarOku(const QString& metin)
{
    static const QRegularExpression rakamlar(QStringLiteral("^[0-9]{1,9}$"));
    const QString t = metin.trimmed();
    if (t.isEmpty()) return 0;
    if (!rakamlar.match(t).hasMatch()) return std::nullopt;
    const qint64 n = t.toLongLong();
    if (n > kEnBuyukTutar) return std::nullopt;
    return n;
}

QString TutarHatasi(const QString& nerede)
{
    return QStringLiteral("%1: tutar 0 ile %2 arasında tam sayı olmalıdır (kuruş girilemez).")
        .arg(nerede, QString::number(kEnBuyukTutar));
}

std::optional<int> TutariAktar(grid::Grid& g, const QString& tutar)
{
    const std::optional<qint64> t = TutarOku(tutar);
    if (!t) return std::nullopt;
    int n = 0;
    const int satirlar = g.maxRows();
    for (int r = 1; r <= satirlar; ++r)
        if (Isaretli(g, r)) {
            g.setInteger(r, kOdemeTutar, *t);
            ++n;
        }
    return n;
}

int DegisenSatirSayisi(const grid::Grid& g)
{
    int n = 0;
    for (int r = 1; r <= g.maxRows(); ++r) n += Degisti(g, r);
    return n;
}

int IsaretsizDegisenSatirSayisi(const grid::Grid& g)
{
    int n = 0;
    for (int r = 1; r <= g.maxRows(); ++r) n += !Isaretli(g, r) && Degisti(g, r);
    return n;
}

OdemeKayitSonucu TopluOdemeKaydet(db::Database& v, grid::Grid& g, int cesit, const QString& dugum,
                                  const core::DegisiklikSorucu& sor, QObject* sahip)
{
    OdemeKayitSonucu s;
    const QString kolon = OdemeCesitleri().value(cesit).kolon;
    if (kolon.isEmpty()) return s;
    if (!core::YazmaYetkisiniSor(dugum, sahip)) return s;

    // The amounts as loaded are what the save compares with: the clerk's
    // changes are those that differ from them as the grid shows them,
    // another copy's those stored since.
    core::YuklenenDegerler yuklenen(QStringLiteral("OgrenciKonaklik"), {QStringLiteral("A_Ogr_Konaklik_No")});
    QList<std::pair<int, qint64>> isaretliler;   // row, typed amount
    for (int r = 1; r <= g.maxRows(); ++r) {
        if (!Isaretli(g, r)) continue;
        const std::optional<qint64> t = TutarOku(g.value(r, kOdemeTutar));
        if (!t) {
            s.hata = TutarHatasi(QStringLiteral("%1 %2 (%3)")
                                     .arg(g.text(r, kOdemeKonaklikNo).trimmed(), AdSoyad(g, r), g.headerText(kOdemeTutar)));
            return s;
        }
        yuklenen.hatirla({db::Value(g.value(r, kOdemeKonaklikNo).toLongLong())}, {{kolon, Yuklenen(g, r)}},
                         Kimlik(g, r));
        isaretliler.append({r, *t});
    }

    core::KayitPlani plan;
    // One student gone does not hold the others.
    core::ListePlani liste(plan, yuklenen, core::Politika::Atla(),
                           [](const QString&, const db::Value& d) { return TutarGorunumu(d); });
    QHash<int, int> satirlar;   // record → grid row
    for (const auto& [r, t] : isaretliler) {
        const int i = liste.duzenle({db::Value(g.value(r, kOdemeKonaklikNo).toLongLong())},
                                    {{kolon, db::Value(t), g.headerText(kOdemeTutar) + u' ' + AdSoyad(g, r)}}, AdSoyad(g, r));
        if (i >= 0) satirlar.insert(i, r);
    }

    const core::KayitSonucu sonuc = plan.kaydet(v, sor);
    s.mesaj = sonuc.mesaj(plan);
    if (!sonuc.kaydedildi()) {
        s.hata = s.mesaj;
        return s;
    }
    s.yazildi = true;
    s.kayitliKalan = sonuc.hayirIleKalan;
    QList<bool> atlandi(plan.boyut(), false);
    for (int i : sonuc.atlananlar) {
        atlandi[i] = true;
        s.silinmis << plan.kayit(i).ad;
    }
    // The saved rows show what is stored now in the row written (the
    // clerk's amount, or the other copy's where the clerk kept it), and keep
    // its identity.
    // (A row whose identity the grid did not hold is read by its key.)
    db::Transaction okuma(v, db::Transaction::Read);
    const QString kimlikle = QStringLiteral("SELECT %1 FROM OgrenciKonaklik WHERE rowid=?").arg(kolon);
    const QString anahtarla = QStringLiteral("SELECT %1 FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?").arg(kolon);
    for (int i = 0; i < plan.boyut(); ++i) {
        if (atlandi.at(i)) continue;
        const int r = satirlar.value(i);
        const qint64 kimlik = yuklenen.kimlik(plan.kayit(i).anahtar);
        const db::Value kayitli =
            kimlik ? v.scalar(kimlikle, {db::Value(kimlik)}) : v.scalar(anahtarla, plan.kayit(i).anahtar);
        if (!kayitli.isNull() && kayitli.asInt() == *TutarOku(g.value(r, kOdemeTutar))) ++s.kaydedilen;
        TutariGoster(g, r, kayitli, kimlik);
    }
    okuma.commit();
    return s;
}

QString KayitBildirimi(const OdemeKayitSonucu& s, int cesit)
{
    QString metin =
        QStringLiteral("%1 öğrencinin %2 tutarı kaydedildi.").arg(s.kaydedilen).arg(OdemeCesitleri().value(cesit).metin);
    if (s.kayitliKalan > 0)
        metin += QStringLiteral("\nBaşka bir yerden değiştirilen %1 tutar kayıtlı değeriyle bırakıldı.").arg(s.kayitliKalan);
    // The students passed over, in the plan's one sentence.
    if (!s.mesaj.isEmpty()) metin += u'\n' + s.mesaj;
    return metin;
}

}  // namespace payroll
