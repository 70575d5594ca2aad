// An edit of a loaded record (PlanKaydi::Duzenle): only the fields the
// clerk changed are written, each only while the row holds what was
// compared; a record gone (or deleted and made again) is never added back.

#include "core/plan/PlanParcalari.h"

#include "platform/db/Database.h"

#include <charconv>

namespace core::plan {

namespace {

// The edits of one table and one set of fields, read together.
struct OkunacakGrup {
    const YuklenenDegerler* y;
    const QList<YazilacakAlan>* alanlar;
    QList<int> kayitlar;
    QList<qint64> kimlikler;
};

bool AyniAlanlar(const QList<YazilacakAlan>& a, const QList<YazilacakAlan>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QString& x = a.at(i).sutun;
        const QString& z = b.at(i).sutun;
        if (x.size() != z.size() || (x.constData() != z.constData() && x != z))
            return false;
    }
    return true;
}

// A statement costs more than a keyed read of one row: a group is read
// together only from this many rows on.
constexpr qsizetype kEnAzGrup = 4;

// A key whose values are whole numbers and texts, compared as stored. A
// record keyed otherwise (a Null equals nothing; a date or a fraction is
// compared as the file converts it) is read one by one, by its key.
bool OkunabilirAnahtar(const PlanKaydi& k)
{
    if (k.anahtar.size() != size_t(k.yuklenen->anahtarKolonlari().size()))
        return false;
    for (const db::Value& d : k.anahtar)
        if (d.kind() != db::Value::Kind::Int && d.kind() != db::Value::Kind::Text)
            return false;
    return true;
}

// A stored key value and the record's, the same for certain: a read by
// the key would find the row.
bool KesinAyni(const db::Value& kayitli, const db::Value& anahtar)
{
    if (anahtar.isText())
        return kayitli.isText() && kayitli.asString() == anahtar.asString();
    return kayitli.kind() == db::Value::Kind::Int && kayitli.asInt() == anahtar.asInt();
}

// A column of the table in the statement that reads a group: named bare
// (the statement is shorter to translate) unless the list of identities
// has a column of that name.
QString Sutun(const QString& ad)
{
    static const QStringList kListeninki{QStringLiteral("key"),    QStringLiteral("value"),   QStringLiteral("type"),
                                         QStringLiteral("atom"),   QStringLiteral("id"),      QStringLiteral("parent"),
                                         QStringLiteral("fullkey"), QStringLiteral("path")};
    if (kListeninki.contains(ad, Qt::CaseInsensitive))
        return QStringLiteral("t.[") + ad + u']';
    return u'[' + ad + u']';
}

// Whether every record of the group names the same value in key column
// `a`, bound alike (a number or a text): the statement then asks for it
// once, as a read by the key would, and it is not read back for each row.
bool SabitAnahtar(const QList<PlanKaydi>& kayitlar, const OkunacakGrup& g, size_t a)
{
    const db::Value& ilk = kayitlar.at(g.kayitlar.first()).anahtar[a];
    const bool metin = ilk.isText();
    const QString ilkMetin = metin ? ilk.asString() : QString();
    const qint64 ilkSayi = metin ? 0 : ilk.asInt();
    for (const int i : g.kayitlar) {
        const db::Value& d = kayitlar.at(i).anahtar[a];
        if (d.kind() != ilk.kind() || (metin ? d.asString() != ilkMetin : d.asInt() != ilkSayi))
            return false;
    }
    return true;
}

void GrubuOku(Karsilastirma& c, const QList<PlanKaydi>& kayitlar, const OkunacakGrup& g,
              QList<KayitDurumu>& durumlar)
{
    const YuklenenDegerler& y = *g.y;
    const int sayi = int(g.alanlar->size());
    const QStringList& anahtarlar = y.anahtarKolonlari();
    const size_t anahtarSayisi = size_t(anahtarlar.size());
    // The key columns all the group's records share go into the statement;
    // the others are read with each row and compared.
    quint32 sabit = 0;
    for (size_t a = 0; a < anahtarSayisi && a < 12; ++a)
        if (SabitAnahtar(kayitlar, g, a))
            sabit |= 1u << a;
    const auto sabitMi = [&](size_t a) { return a < 12 && (sabit & (1u << a)); };
    const QString& metin = c.metinler.metin(QChar(char16_t(0xE000 + sabit)), y, *g.alanlar, [&](const QString&) {
        QString s = QStringLiteral("SELECT t.rowid");
        for (const YazilacakAlan& a : *g.alanlar)
            s += u',' + Sutun(a.sutun);
        for (size_t a = 0; a < anahtarSayisi; ++a)
            if (!sabitMi(a))
                s += u',' + Sutun(anahtarlar.at(qsizetype(a)));
        // The identities lead (CROSS JOIN keeps them the outer loop): each
        // row is found by its identity, whatever indexes the table has.
        s += QStringLiteral(" FROM json_each(?) AS n CROSS JOIN [%1] AS t ON t.rowid=n.value").arg(y.tablo());
        QString kosul;
        for (size_t a = 0; a < anahtarSayisi; ++a)
            if (sabitMi(a))
                kosul += (kosul.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND "))
                         + Sutun(anahtarlar.at(qsizetype(a))) + QStringLiteral("=?");
        return s + kosul;
    });
    // "[3,17,...]", its digits written in place: no text made per row.
    QString liste;
    liste.reserve(g.kimlikler.size() * 21 + 2);
    liste += u'[';
    for (qsizetype j = 0; j < g.kimlikler.size(); ++j) {
        if (j)
            liste += u',';
        char rakamlar[24];
        const char* son = std::to_chars(rakamlar, rakamlar + sizeof rakamlar, g.kimlikler.at(j)).ptr;
        liste += QLatin1String(rakamlar, son);
    }
    liste += u']';
    db::Params p{db::Value(liste)};
    const db::Params& ilkAnahtar = kayitlar.at(g.kayitlar.first()).anahtar;
    for (size_t a = 0; a < anahtarSayisi; ++a)
        if (sabitMi(a))
            p.push_back(ilkAnahtar[a]);
    // The rows come in the order of the identities given (those gone left
    // out): each is its record's, found by walking on.
    qsizetype j = 0;
    for (db::Recordset rs = c.v.query(metin, std::move(p)); !rs.eof(); rs.moveNext()) {
        const qint64 kimlik = rs.fields(0).asInt();
        while (j < g.kimlikler.size() && g.kimlikler.at(j) != kimlik)
            ++j;
        if (j == g.kimlikler.size())
            break;
        const int i = g.kayitlar.at(j++);
        // Still at the record's key, told the same for certain: a read by
        // the key finds this row.
        const db::Params& anahtar = kayitlar.at(i).anahtar;
        bool yerinde = true;
        int sutun = 1 + sayi;
        for (size_t a = 0; yerinde && a < anahtarSayisi; ++a)
            if (!sabitMi(a))
                yerinde = KesinAyni(rs.fields(sutun++).value(), anahtar[a]);
        if (!yerinde)
            continue;
        KarsilastirilanSatir& s = durumlar[i].satir;
        s.vardi = true;
        s.kimlik = kimlik;
        s.degerler.clear();
        s.degerler.reserve(sayi);
        for (int f = 1; f <= sayi; ++f)
            s.degerler.append(rs.fields(f).value());
        c.okunmus[size_t(i)] = true;
    }
}

}  // namespace

void OnceOku(Karsilastirma& c, const QList<PlanKaydi>& kayitlar, QList<YuklenenDegerler::Isaret>& isaretler,
             QList<KayitDurumu>& durumlar)
{
    c.okunmus.clear();
    if (kayitlar.size() < kEnAzGrup)
        return;     // a plan of a few records reads them one by one
    QList<OkunacakGrup> gruplar;
    qsizetype son = -1;     // the group of the last record: a list's rows come in runs
    for (int i = 0; i < kayitlar.size(); ++i) {
        const PlanKaydi& k = kayitlar.at(i);
        if (k.islem != PlanKaydi::Duzenle || !OkunabilirAnahtar(k) || Tasinir(k))
            continue;
        const YuklenenDegerler& y = *k.yuklenen;
        qint64 kimlik = 0;
        if (!y.degerler(std::as_const(isaretler[i]), kimlik))
            y.degerler(isaretler[i], k.anahtar, kimlik);
        if (kimlik == 0)
            continue;
        if (son < 0 || gruplar.at(son).y != &y || !AyniAlanlar(*gruplar.at(son).alanlar, k.alanlar)) {
            son = -1;
            for (qsizetype j = 0; j < gruplar.size() && son < 0; ++j)
                if (gruplar.at(j).y == &y && AyniAlanlar(*gruplar.at(j).alanlar, k.alanlar))
                    son = j;
            if (son < 0) {
                gruplar.append({&y, &k.alanlar, {}, {}});
                son = gruplar.size() - 1;
                if (son == 0) {     // most plans are one list
                    gruplar[0].kayitlar.reserve(kayitlar.size() - i);
                    gruplar[0].kimlikler.reserve(kayitlar.size() - i);
                }
            }
        }
        gruplar[son].kayitlar << i;
        gruplar[son].kimlikler << kimlik;
    }
    for (const OkunacakGrup& g : gruplar) {
        if (g.kayitlar.size() < kEnAzGrup)
            continue;
        if (c.okunmus.empty())
            c.okunmus.assign(size_t(kayitlar.size()), false);
        GrubuOku(c, kayitlar, g, durumlar);
    }
}

Karar DuzenlenenSatir(Karsilastirma& c, const KarsilastirilanKayit& r, KarsilastirilanSatir& s,
                      QHash<QString, db::Value>* butun, bool& atlandi)
{
    const PlanKaydi& k = r.k;
    // A row that moves is read whole (it goes with every column it holds);
    // one that stays, only its fields.
    if (butun)
        s.vardi = TumSatir(c.v, *k.yuklenen, k.anahtar, *butun, s.kimlik);
    else if (!c.okundu(r.sira))
        s.vardi = AlanlariOku(c.v, c.metinler, *k.yuklenen, k.anahtar, k.alanlar, s.degerler, s.kimlik);
    if (s.vardi && !r.baskaKayit(s))
        return Karar::Yaz;
    // Gone, or deleted and made again: the record the clerk edited is no
    // longer stored.
    if (r.baskaKayit(s))
        c.sonuc.baskaKayitlar << r.sira;
    s.vardi = false;
    if (k.politika.gitmisseAtlar()) {
        atlandi = true;
        c.sonuc.atlananlar << r.sira;
        return Karar::Yaz;
    }
    c.sonuc.kayit = r.sira;
    return Karar::Gitmis;
}

bool DuzenlemeyiYaz(Yazim& w, int i, const PlanKaydi& k, const KarsilastirilanSatir& s, const Yazilacaklar& y)
{
    const YuklenenDegerler& yd = *k.yuklenen;
    if (!y.bos()) {
        if (!w.ayni && !HalaKarsilastirildigiGibi(w.v, w.metinler, yd, s.kimlik, k.anahtar, y.alanlar, y.beklenen))
            return false;   // changed again since it was compared (and maybe asked about)
        KimlikleGuncelle(w.v, w.metinler, yd, s.kimlik, y.alanlar);
    }
    w.bilinenler.append({i, &k.anahtar, s.kimlik});
    return true;
}

// The row of a written record whose key was not loaded (a record made
// over one another copy stored, a row moved onto one that stays), from
// what was read to compare it: the row moved onto as compared, the fields
// as compared, the clerk's fields as written. No row is read again for it.
// (A loaded record's values are brought up to date where they are.)
QHash<QString, db::Value> Hatirlanacak(const PlanKaydi& k, const TasimaDurumu& t, const KarsilastirilanSatir& s,
                                       const Yazilacaklar& y)
{
    QHash<QString, db::Value> satir;
    if (t.birlesir)
        satir = t.hedef;
    satir.reserve(satir.size() + k.alanlar.size());
    GuncelDegerleriKoy(k, s.degerler, y, satir, 0);
    return satir;
}

void GuncelDegerleriKoy(const PlanKaydi& k, const QList<db::Value>& simdiler, const Yazilacaklar& y,
                        QHash<QString, db::Value>& satir, quint64 ayniKalan)
{
    const auto koy = [&](const QString& sutun, const db::Value& deger) {
        const QString ad = KucukAd(sutun);
        if (const auto s = satir.find(ad); s != satir.end())
            *s = deger;
        else
            satir.insert(ad, deger);
    };
    // The fields written are those of the record, mostly in its order (a
    // copy shares its column's text): each field is put once, as written
    // or as compared; the written ones out of that order are put after.
    const auto ayniSutun = [](const QString& a, const QString& b) {
        return a.size() == b.size() && (a.constData() == b.constData() || a == b);
    };
    const QList<YazilacakAlan>& yazilan = y.alanlar;
    qsizetype n = 0;
    for (int j = 0; j < k.alanlar.size() && j < simdiler.size(); ++j) {
        if (n < yazilan.size() && ayniSutun(yazilan.at(n).sutun, k.alanlar.at(j).sutun))
            koy(k.alanlar.at(j).sutun, yazilan.at(n++).deger);
        else if (j >= 64 || !(ayniKalan & (quint64(1) << j)))
            koy(k.alanlar.at(j).sutun, simdiler.at(j));
    }
    for (; n < yazilan.size(); ++n)
        koy(yazilan.at(n).sutun, yazilan.at(n).deger);
}

}  // namespace core::plan
