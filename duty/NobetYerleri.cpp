#include "duty/NobetYerleri.h"
#include "platform/db/Schema.h"

#include "platform/text/TurkishText.h"
#include "rooms/OdaTablosu.h"

#include <algorithm>
#include <functional>

#include <QHash>

namespace duty {

namespace {

int gYenileDurumu = 2;

QString metin(const db::Value& d) { return d.asString().trimmed(); }

// At most `kac` numbers of a list, for a message ("4, 7, 12 …").
QString numaraListesi(const QList<qint64>& numaralar, int kac = 5)
{
    QStringList s;
    for (int i = 0; i < numaralar.size() && i < kac; ++i) s << QString::number(numaralar[i]);
    if (numaralar.size() > kac) s << QStringLiteral("…");
    return s.join(QStringLiteral(", "));
}

QList<qint64> numaralar(db::Database& v, const QString& sql, qint64 no)
{
    QList<qint64> out;
    for (db::Recordset rs = v.query(sql, {no}); !rs.eof(); rs.moveNext()) out << rs.fields(0).asInt();
    return out;
}

template <class Kosul>
QStringList ayriDegerler(const std::vector<OdaGirdisi>& odalar, qint64 gecerliYer, Kosul kosul,
                         QString OdaGirdisi::*alan)
{
    QStringList out;
    for (const OdaGirdisi& o : odalar) {
        const bool secilebilir = !o.yer || (gecerliYer != 0 && *o.yer == gecerliYer);
        if (!secilebilir || !kosul(o)) continue;
        const QString deger = (o.*alan).trimmed();
        if (out.isEmpty() || out.last() != deger) out << deger;
    }
    return out;
}

// A slot's fields as a question names them: by the slot's number, which
// the clerk typed (several slots look alike but for it).
QList<core::YazilacakAlan> NobetZamaniAlanlari(qint64 no, const db::Value& zamani, const db::Value& yeriNo)
{
    return {{QStringLiteral("NB_Zamani"), zamani, QStringLiteral("%1 numaralı nöbetin zamanı").arg(no)},
            {QStringLiteral("NB_Yeri_No"), yeriNo, QStringLiteral("%1 numaralı nöbetin yeri").arg(no)}};
}

// A slot's place as the screen lists it, by name (its number when it has
// none); the names are read once, before the save compares.
core::DegerGorunumu YerAdiylaGorunum(db::Database& v)
{
    QHash<qint64, QString> adlar;
    for (db::Recordset rs = v.query(QStringLiteral("SELECT GY_No, GY_Adi FROM GorevYeri")); !rs.eof(); rs.moveNext())
        adlar.insert(rs.fields(0).asInt(), metin(rs.fields(1).value()));
    return [adlar](const QString& sutun, const db::Value& d) {
        if (sutun.compare(QLatin1String("NB_Yeri_No"), Qt::CaseInsensitive) == 0 && !d.isNull()) {
            const QString yer = adlar.value(d.asInt());
            if (!yer.isEmpty())
                return yer;
        }
        return d.asString().trimmed();
    };
}

// Deletes record `no` (a duty place, a duty slot) the screen listed in
// `yuklenen` (or, without a list, as stored now, read into `yerel`): refused
// while `kullanim` names a use of it, read before the deletion; `kosullar`
// are the same uses, checked again inside the deletion's write. A number
// the screen did not list is left alone.
core::KayitBildirimi NumaraliKaydiSil(db::Database& v, qint64 no, core::YuklenenDegerler* yuklenen,
                                      core::YuklenenDegerler yerel, const QList<core::YazilacakAlan>& alanlar,
                                      const QString& ad, const core::DegisiklikSorucu& sor,
                                      const std::function<QString(db::Database&)>& kullanim,
                                      const QList<core::PlanKosulu>& kosullar, const core::DegerGorunumu& gorunum = {})
{
    {
        db::Transaction okuma(v, db::Transaction::Read);
        const QString k = kullanim(v);
        okuma.commit();
        if (!k.isEmpty()) return core::KayitBildirimi::Kaydedilmedi(k);
    }
    core::KayitPlani plan;
    if (!yuklenen || !yuklenen->iceriyor({no})) {
        // Nothing stored under a number the screen did not list is deleted
        // unseen: a plan with nothing to write.
        if (yuklenen || !yerel.oku(v, {no})) return core::KayitBildirimi::Degismedi();
        yuklenen = &yerel;
    }
    plan.ekle({yuklenen, {no}, alanlar, core::PlanKaydi::Sil, gorunum, ad});
    for (const core::PlanKosulu& k : kosullar)
        plan.kosulEkle(k);
    return plan.kaydet(v, sor).silmeBildirimi(plan, ad);
}

}  // namespace

int NobetYenileDurumu() { return gYenileDurumu; }
void NobetYenileDurumunuAyarla(int durum) { gYenileDurumu = durum; }

core::YuklenenDegerler YuklenenGorevYerleri()
{
    return core::YuklenenDegerler(QStringLiteral("GorevYeri"), {QStringLiteral("GY_No")});
}

std::vector<GorevYeri> GorevYerleriOku(db::Database& v, core::YuklenenDegerler* yuklenen)
{
    std::vector<GorevYeri> out;
    // Each place with its identity (column 0), which the saves tell it by.
    db::Recordset rs = v.query(QStringLiteral("SELECT %1, GY_No, GY_Adi, GY_Bina_No, GY_Kat_No, GY_Oda_No FROM GorevYeri "
                                              "ORDER BY GY_No")
                                   .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("GorevYeri"))));
    if (yuklenen)
        yuklenen->temizle();
    for (; !rs.eof(); rs.moveNext()) {
        if (yuklenen)
            yuklenen->hatirla({rs.fields(u"GY_No").value()}, rs);
        out.push_back({rs.fields(u"GY_No").asInt(), metin(rs.fields(u"GY_Adi").value()),
                       metin(rs.fields(u"GY_Bina_No").value()), metin(rs.fields(u"GY_Kat_No").value()),
                       metin(rs.fields(u"GY_Oda_No").value()), rs.fields(0).asInt()});
    }
    return out;
}

std::vector<OdaGirdisi> OdaListesi(db::Database& v, const std::vector<GorevYeri>& yerler)
{
    std::vector<OdaGirdisi> out;
    db::Recordset rs = v.query(QStringLiteral("SELECT ODA_Bina_No, ODA_Kat_No, ODA_Oda_No FROM Oda"));
    for (; !rs.eof(); rs.moveNext()) {
        OdaGirdisi o{rs.fields(u"ODA_Bina_No").asString(), rs.fields(u"ODA_Kat_No").asString(),
                     rs.fields(u"ODA_Oda_No").asString(), std::nullopt};
        // The places are in number order, so the first holder is the lowest.
        for (const GorevYeri& y : yerler)
            if (y.bina == o.bina && y.kat == o.kat && y.oda == o.oda) {
                o.yer = y.no;
                break;
            }
        out.push_back(std::move(o));
    }
    std::stable_sort(out.begin(), out.end(), [](const OdaGirdisi& a, const OdaGirdisi& b) {
        if (int c = text::turkishCompare(a.bina, b.bina)) return c < 0;
        if (int c = text::turkishCompare(a.kat, b.kat)) return c < 0;
        return text::turkishCompare(a.oda, b.oda) < 0;
    });
    return out;
}

QStringList SecilebilirBinalar(const std::vector<OdaGirdisi>& odalar, qint64 gecerliYer)
{
    return ayriDegerler(odalar, gecerliYer, [](const OdaGirdisi&) { return true; }, &OdaGirdisi::bina);
}

QStringList SecilebilirKatlar(const std::vector<OdaGirdisi>& odalar, qint64 gecerliYer, const QString& bina)
{
    return ayriDegerler(odalar, gecerliYer, [&](const OdaGirdisi& o) { return o.bina.trimmed() == bina; },
                        &OdaGirdisi::kat);
}

QStringList SecilebilirOdalar(const std::vector<OdaGirdisi>& odalar, qint64 gecerliYer, const QString& bina,
                              const QString& kat)
{
    return ayriDegerler(
        odalar, gecerliYer, [&](const OdaGirdisi& o) { return o.bina.trimmed() == bina && o.kat.trimmed() == kat; },
        &OdaGirdisi::oda);
}

std::optional<qint64> NumaraOku(const QString& metin, qint64 enCok)
{
    bool gecerli = false;
    const qint64 n = core::SayiOku(metin, &gecerli);
    if (!gecerli || n < 1 || n > enCok) return std::nullopt;
    return n;
}

core::KayitBildirimi GorevYeriYaz(db::Database& v, const GorevYeri& yer, core::YuklenenDegerler* yuklenen,
                                  const core::DegisiklikSorucu& sor)
{
    const auto reddet = [](const QString& metin, core::KayitTuru tur = core::KayitTuru::Reddedildi) {
        return core::KayitBildirimi::Kaydedilmedi(metin, sys::vbCritical, {}, tur);
    };
    if (yer.no < 1 || yer.no > 2147483647)
        return reddet(QStringLiteral(" Görev yerinin numarası, bina, kat, oda bilgilerini boş geçemezsiniz.!"));
    if (yer.bina.trimmed().isEmpty() || yer.kat.trimmed().isEmpty() || yer.oda.trimmed().isEmpty())
        return reddet(QStringLiteral(" Görev yerinin bina, kat, oda bilgilerini boş geçemezsiniz.!"));
    // A place the screen did not read (another copy stored it since) is not
    // written over; one it read gets what the user changed, after a question
    // about a value another copy stored meanwhile.
    const bool kayitli = v.scalar(QStringLiteral("SELECT COUNT(*) FROM GorevYeri WHERE GY_No=?"), {yer.no}).asInt() > 0;
    const bool duzenle = yuklenen ? yuklenen->iceriyor({yer.no}) : kayitli;
    if (!duzenle && kayitli)
        return reddet(QStringLiteral(" Görev yeri numarası kullanılmaktadır. Aynı numarayı tekrar kullanamazsınız."),
                      core::KayitTuru::Eklenmis);
    core::YuklenenDegerler yerel = YuklenenGorevYerleri();
    core::KayitPlani plan;
    plan.ekle({yuklenen ? yuklenen : &yerel, {yer.no},
               {{QStringLiteral("GY_Adi"), yer.adi.trimmed(), QStringLiteral("Görev Yeri Adı")},
                {QStringLiteral("GY_Bina_No"), yer.bina.trimmed(), QStringLiteral("Bina")},
                {QStringLiteral("GY_Kat_No"), yer.kat.trimmed(), QStringLiteral("Kat")},
                {QStringLiteral("GY_Oda_No"), yer.oda.trimmed(), QStringLiteral("Oda")}},
               duzenle ? core::PlanKaydi::Duzenle : core::PlanKaydi::Ekle, {},
               QStringLiteral("%1 numaralı görev yeri").arg(yer.no)});
    return plan.kaydet(v, sor).bildirim(plan);
}

core::KayitBildirimi GorevYeriDegistir(db::Database& v, const GorevYeri& eski, const GorevYeri& yeni,
                                       core::YuklenenDegerler* yuklenen, const core::DegisiklikSorucu& sor)
{
    if (yeni.no < 1 || yeni.bina.trimmed().isEmpty() || yeni.kat.trimmed().isEmpty() || yeni.oda.trimmed().isEmpty())
        return core::KayitBildirimi::Kaydedilmedi(
            QStringLiteral(" Girmiş olduğunuz bilgiler eksik. Bilgileriniz kontrol ediniz."));
    const QString kullaniliyor = QStringLiteral(" Kullanmak istediğiniz Görev yeri numarası kullanılmaktadır. ");
    // The place's own number is listed too: a change always renumbers.
    if (yeni.no == eski.no)
        return core::KayitBildirimi::Kaydedilmedi(kullaniliyor, sys::vbExclamation, {}, core::KayitTuru::Eklenmis);
    // The values the clerk saw: the row the screen read, or else the old
    // values the caller passes, with the identity of the row they were read
    // from.
    core::YuklenenDegerler yerel = YuklenenGorevYerleri();
    const QString ad = QStringLiteral("%1 numaralı görev yeri").arg(eski.no);
    if (!yuklenen || !yuklenen->iceriyor({eski.no})) {
        // A place whose row was never read is none the clerk saw: as one
        // gone since.
        if (eski.kimlik == 0)
            return core::KayitBildirimi::Kaydedilmedi(core::GitmisKayitMesaji(ad), sys::vbExclamation, {},
                                                      core::KayitTuru::Gitmis);
        yerel.hatirla({eski.no},
                      {{QStringLiteral("GY_No"), eski.no},
                       {QStringLiteral("GY_Adi"), eski.adi.trimmed()},
                       {QStringLiteral("GY_Bina_No"), eski.bina.trimmed()},
                       {QStringLiteral("GY_Kat_No"), eski.kat.trimmed()},
                       {QStringLiteral("GY_Oda_No"), eski.oda.trimmed()}},
                      eski.kimlik);
        yuklenen = &yerel;
    }
    // Only the fields the clerk changed are written; an empty new name keeps
    // the old one.
    QList<core::YazilacakAlan> alanlar;
    if (!yeni.adi.trimmed().isEmpty())
        alanlar.append({QStringLiteral("GY_Adi"), yeni.adi.trimmed(), QStringLiteral("Görev Yeri Adı")});
    alanlar.append({{QStringLiteral("GY_Bina_No"), yeni.bina.trimmed(), QStringLiteral("Bina")},
                    {QStringLiteral("GY_Kat_No"), yeni.kat.trimmed(), QStringLiteral("Kat")},
                    {QStringLiteral("GY_Oda_No"), yeni.oda.trimmed(), QStringLiteral("Oda")}});
    core::KayitPlani plan;
    core::PlanKaydi yer{yuklenen, {eski.no}, alanlar, core::PlanKaydi::Duzenle, {}, ad};
    yer.yeniAnahtar = {yeni.no};
    plan.ekle(std::move(yer));
    // The slots and staff follow the place to its new number, in the same
    // transaction as the move.
    plan.ekYazim([&](db::Database& d) {
        d.execute(QStringLiteral("UPDATE NobetZaman SET NB_Yeri_No=? WHERE NB_Yeri_No=?"), {yeni.no, eski.no},
                  db::FailOnError);
        d.execute(QStringLiteral("UPDATE Gorevli SET G_GorevYeri=? WHERE G_GorevYeri=?"), {yeni.no, eski.no},
                  db::FailOnError);
    });
    const core::KayitSonucu s = plan.kaydet(v, sor);
    // The new number another copy took meanwhile is the number in use the
    // panel tells of, in its words: the plan would name the place moved.
    if (s.tur == core::KayitSonucu::Eklenmis)
        return core::KayitBildirimi::Kaydedilmedi(kullaniliyor, sys::vbExclamation, {}, core::KayitTuru::Eklenmis);
    return s.bildirim(plan);
}

QString GorevYeriKullanimi(db::Database& v, qint64 no)
{
    const QList<qint64> zamanlar =
        numaralar(v, QStringLiteral("SELECT NB_No FROM NobetZaman WHERE NB_Yeri_No=? ORDER BY NB_No"), no);
    const QList<qint64> gorevliler =
        numaralar(v, QStringLiteral("SELECT G_Sicil_No FROM Gorevli WHERE G_GorevYeri=? ORDER BY G_Sicil_No"), no);
    if (zamanlar.isEmpty() && gorevliler.isEmpty()) return {};
    QStringList kullananlar;
    if (!zamanlar.isEmpty())
        kullananlar << QString::number(zamanlar.size()) + QStringLiteral(" nöbet zamanı (Nöbet No: ") +
                           numaraListesi(zamanlar) + QLatin1Char(')');
    if (!gorevliler.isEmpty())
        kullananlar << QString::number(gorevliler.size()) + QStringLiteral(" görevli kaydı (Sicil No: ") +
                           numaraListesi(gorevliler) + QLatin1Char(')');
    return QString::number(no) + QStringLiteral(" numaralı görev yerini ") + kullananlar.join(QStringLiteral(" ve ")) +
           QStringLiteral(" kullanmaktadır. Bu görev yerini silemezsiniz.");
}

core::KayitBildirimi GorevYeriSil(db::Database& v, qint64 no, core::YuklenenDegerler* yuklenen,
                                  const core::DegisiklikSorucu& sor)
{
    const QString ad = QStringLiteral("%1 numaralı görev yeri").arg(no);
    // A slot or a staff record another copy gave the place meanwhile keeps it.
    const QList<core::PlanKosulu> kosullar{
        {ad, QStringLiteral("bir nöbet zamanında kullanılmış"),
         QStringLiteral("SELECT NB_No FROM NobetZaman WHERE NB_Yeri_No=? LIMIT 1"), {no}},
        {ad, QStringLiteral("bir görevli kaydında kullanılmış"),
         QStringLiteral("SELECT G_Sicil_No FROM Gorevli WHERE G_GorevYeri=? LIMIT 1"), {no}}};
    return NumaraliKaydiSil(v, no, yuklenen, YuklenenGorevYerleri(),
                            {{QStringLiteral("GY_Adi"), {}, QStringLiteral("Görev Yeri Adı")},
                             {QStringLiteral("GY_Bina_No"), {}, QStringLiteral("Bina")},
                             {QStringLiteral("GY_Kat_No"), {}, QStringLiteral("Kat")},
                             {QStringLiteral("GY_Oda_No"), {}, QStringLiteral("Oda")}},
                            ad, sor, [no](db::Database& d) { return GorevYeriKullanimi(d, no); }, kosullar);
}

QString NobetBasligi(qint64 no, const QString& yerAdi, const QString& zamani)
{
    return QString::number(no) + QStringLiteral(" .") + yerAdi + QStringLiteral(" .") + zamani;
}

QString NobetZamani::baslik() const { return NobetBasligi(no, yerAdi, zamani); }

std::optional<qint64> BasliktanNobetNo(const QString& baslik)
{
    const QString t = baslik.trimmed();
    qsizetype n = 0;
    while (n < t.size() && t[n].unicode() < 128 && t[n].isDigit()) ++n;
    if (n == 0 || n > 18) return std::nullopt;
    // The number ends the text or is followed by the caption's " .".
    if (n < t.size() && !t.mid(n).startsWith(QStringLiteral(" ."))) return std::nullopt;
    return t.left(n).toLongLong();
}

int BaslikSirasi(const QStringList& basliklar, qint64 no)
{
    for (int i = 0; i < basliklar.size(); ++i)
        if (BasliktanNobetNo(basliklar[i]) == no) return i;
    return -1;
}

NobetYerleri NobetYerleri::Oku(db::Database& v, core::YuklenenDegerler* zamanlar)
{
    NobetYerleri n;
    db::Transaction tx(v, db::Transaction::Read);
    n.yerler = GorevYerleriOku(v);
    // Each slot with its identity (column 0), which the saves tell it by.
    db::Recordset rs = v.query(QStringLiteral("SELECT %1, NB_No, NB_Zamani, NB_Yeri_No FROM NobetZaman ORDER BY NB_No")
                                   .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("NobetZaman"))));
    if (zamanlar)
        zamanlar->temizle();
    for (; !rs.eof(); rs.moveNext()) {
        if (zamanlar)
            zamanlar->hatirla({rs.fields(u"NB_No").value()}, rs);
        NobetZamani z{rs.fields(u"NB_No").asInt(), metin(rs.fields(u"NB_Zamani").value()),
                      metin(rs.fields(u"NB_Yeri_No").value()), {}};
        z.yerAdi = n.YerNo(z.yeriNo, 2);
        n.zamanlar.push_back(std::move(z));
    }
    tx.commit();
    return n;
}

QString NobetYerleri::YerNo(const QString& metin, int mod) const
{
    if (mod != 1 && mod != 2) return {};
    const QString aranan = metin.trimmed();
    for (const GorevYeri& y : yerler) {
        const QString no = QString::number(y.no);
        if (mod == 1 && y.adi == aranan) return no;
        if (mod == 2 && no == aranan) return y.adi;
    }
    return {};
}

const NobetZamani* NobetYerleri::Zaman(qint64 no) const
{
    for (const NobetZamani& z : zamanlar)
        if (z.no == no) return &z;
    return nullptr;
}

QString NobetYerleri::Baslik(qint64 no) const
{
    const NobetZamani* z = Zaman(no);
    return z ? z->baslik() : QString();
}

QStringList NobetYerleri::Basliklar() const
{
    QStringList out;
    for (const NobetZamani& z : zamanlar) out << z.baslik();
    return out;
}

core::YuklenenDegerler YuklenenNobetZamanlari()
{
    return core::YuklenenDegerler(QStringLiteral("NobetZaman"), {QStringLiteral("NB_No")});
}

int NobetZamaniGenisligi(const db::Database& v)
{
    int boyut = 0;
    try {
        boyut = v.schema().field(QStringLiteral("NobetZaman"), QStringLiteral("NB_Zamani")).size;
    } catch (const std::exception&) {
        boyut = 0;   // a file without the column: the one the program makes
    }
    return boyut > 0 ? boyut : kNobetZamaniUzunlugu;
}

QString NobetZamaniUzunlukHatasi(const QString& zamani, int genislik)
{
    const qsizetype n = zamani.trimmed().size();
    if (n <= genislik)
        return {};
    return QStringLiteral("Nöbet Zamanı en çok %1 karakter olabilir; \"%2\" %3 karakterdir. Daha kısa yazınız "
                          "(örneğin \"17-24\").")
        .arg(genislik)
        .arg(zamani.trimmed())
        .arg(n);
}

core::KayitBildirimi NobetZamaniKaydet(db::Database& v, qint64 no, const QString& zamani, qint64 yeriNo,
                                       core::YuklenenDegerler* yuklenen, const core::DegisiklikSorucu& sor)
{
    const auto reddet = [](const QString& metin) {
        return core::KayitBildirimi::Kaydedilmedi(metin, sys::vbCritical);
    };
    if (no < 1 || no > kEnBuyukNobetNo)
        return reddet(QStringLiteral("Nöbet No 1 ile 999 arasında bir tam sayı olmalıdır."));
    if (const QString uzun = NobetZamaniUzunlukHatasi(zamani, NobetZamaniGenisligi(v)); !uzun.isEmpty())
        return reddet(uzun);
    if (yeriNo < 1 || v.scalar(QStringLiteral("SELECT COUNT(*) FROM GorevYeri WHERE GY_No=?"), {yeriNo}).asInt() == 0)
        return reddet(QStringLiteral("Nöbet yeri ve numarasını boş geçemezsiniz!  "));
    // A slot the screen read is edited; a number it did not read is a new
    // slot, whatever another copy stored under it meanwhile.
    core::YuklenenDegerler yerel = YuklenenNobetZamanlari();
    if (!yuklenen) {
        yerel.oku(v, {no});
        yuklenen = &yerel;
    }
    const bool duzenle = yuklenen->iceriyor({no});
    const QString ad = QStringLiteral("%1 numaralı nöbet zamanı").arg(no);
    core::KayitPlani plan;
    plan.ekle({yuklenen, {no}, NobetZamaniAlanlari(no, zamani.trimmed(), yeriNo),
               duzenle ? core::PlanKaydi::Duzenle : core::PlanKaydi::Ekle, YerAdiylaGorunum(v), ad});
    return plan.kaydet(v, sor).bildirim(plan);
}

QString NobetZamaniKullanimi(db::Database& v, qint64 no)
{
    const qint64 n = v.scalar(QStringLiteral("SELECT COUNT(*) FROM Nobet WHERE GR_Nobet_No=?"), {no}).asInt();
    if (n == 0) return {};
    return QString::number(no) + QStringLiteral(" numaralı nöbeti ") + QString::number(n) +
           QStringLiteral(" nöbet kaydı kullanmaktadır. Bu nöbeti silemezsiniz.");
}

core::KayitBildirimi NobetZamaniSil(db::Database& v, qint64 no, core::YuklenenDegerler* yuklenen,
                                    const core::DegisiklikSorucu& sor)
{
    const QString ad = QStringLiteral("%1 numaralı nöbet zamanı").arg(no);
    // A duty another copy entered in the slot meanwhile keeps it.
    const QList<core::PlanKosulu> kosullar{{ad, QStringLiteral("bir nöbet kaydında kullanılmış"),
                                            QStringLiteral("SELECT GR_No FROM Nobet WHERE GR_Nobet_No=? LIMIT 1"),
                                            {no}}};
    return NumaraliKaydiSil(v, no, yuklenen, YuklenenNobetZamanlari(), NobetZamaniAlanlari(no, {}, {}), ad, sor,
                            [no](db::Database& d) { return NobetZamaniKullanimi(d, no); }, kosullar,
                            YerAdiylaGorunum(v));
}

}  // namespace duty
