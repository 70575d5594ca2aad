#include "import/cozucu/AnahtarMalzemesi.h"

#include "platform/sys/DataRoot.h"

#include <QFile>

namespace cozucu {

namespace {

struct Durum {
    bool yuklendi = false;
    std::optional<AnahtarMalzemesi> malzeme;
};

Durum& durum()
{
    static Durum d;
    return d;
}

std::optional<std::uint32_t> sayi(const QString& metin)
{
    bool tamam = false;
    const QString t = metin.trimmed();
    const qulonglong v = t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? t.mid(2).toULongLong(&tamam, 16)
                                                                                  : t.toULongLong(&tamam, 10);
    if (!tamam || v > 0xFFFFFFFFull) return std::nullopt;
    return std::uint32_t(v);
}

}  // namespace

std::optional<AnahtarMalzemesi> AnahtarDosyasiniOku(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QMap<QString, QString> degerler;
    for (const QByteArray& satir : f.readAll().split('\n')) {
        QString s = QString::fromUtf8(satir);
        if (s.endsWith(u'\r')) s.chop(1);
        if (s.isEmpty() || s.startsWith(u'#')) continue;
        const qsizetype esit = s.indexOf(u'=');
        if (esit <= 0) continue;
        degerler.insert(s.left(esit).trimmed(), s.mid(esit + 1));  // symbols may be blanks: kept as written
    }
    AnahtarMalzemesi m;
    m.duzAlfabe = degerler.value(QStringLiteral("DuzAlfabe"));
    for (int n = 0; n <= 69; ++n) {
        const auto it = degerler.constFind(QStringLiteral("Alfabe%1").arg(n));
        if (it != degerler.constEnd()) m.alfabeler.insert(n, *it);
    }
    for (int n = 1; n <= 5; ++n) m.konumTablolari << degerler.value(QStringLiteral("Konum%1").arg(n)).trimmed();
    for (int n = 1; n <= 10; ++n) {
        const auto it = degerler.constFind(QStringLiteral("Anahtar%1").arg(n));
        if (it != degerler.constEnd()) m.sakliAnahtarlar.insert(n, *it);
    }
    const auto m1 = sayi(degerler.value(QStringLiteral("Maske1")));
    const auto m2 = sayi(degerler.value(QStringLiteral("Maske2")));
    const auto k = sayi(degerler.value(QStringLiteral("Kaydirma")));
    const auto e = sayi(degerler.value(QStringLiteral("Ekleme")));
    const auto d = sayi(degerler.value(QStringLiteral("Dondurme")));
    if (!m.alfabeler.contains(0) || !m1 || !m2 || !k || !e || !d) return std::nullopt;
    m.blok = {*m1, *m2, int(*k % 32), *e, int(*d % 32)};
    return m;
}

const AnahtarMalzemesi* GecerliMalzeme()
{
    Durum& d = durum();
    if (!d.yuklendi) {
        d.yuklendi = true;
        if (!sys::DataRoot::path().isEmpty())
            d.malzeme = AnahtarDosyasiniOku(sys::programFile(QStringLiteral("AlanCozucu.anahtar")));
    }
    return d.malzeme ? &*d.malzeme : nullptr;
}

MalzemeKapsami::MalzemeKapsami(std::optional<AnahtarMalzemesi> malzeme)
    : onceki_(std::move(durum().malzeme)), oncekiYuklendi_(durum().yuklendi)
{
    durum().malzeme = std::move(malzeme);
    durum().yuklendi = true;
}

MalzemeKapsami::~MalzemeKapsami()
{
    durum().malzeme = std::move(onceki_);
    durum().yuklendi = oncekiYuklendi_;
}

}  // namespace cozucu
