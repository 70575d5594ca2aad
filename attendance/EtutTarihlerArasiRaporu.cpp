#include "attendance/EtutTarihlerArasiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

namespace attendance {

namespace {

const QString kBosMaske = QStringLiteral("__.__.____");

QString KutuMetni(const QString& kutu)
{
    return kutu.trimmed().isEmpty() ? kBosMaske : kutu;
}

}  // namespace

EtutTarihlerArasiRaporu::EtutTarihlerArasiRaporu(const grid::Grid& g, QString bas, QString bit, QString f5,
                                                 QString f6)
    : rpt::Report(QStringLiteral("ar_tarihler_arasi_etuddevamsizlik")),
      g_(g),
      bas_(std::move(bas)),
      bit_(std::move(bit)),
      f5_(std::move(f5)),
      f6_(std::move(f6))
{
    caption = QStringLiteral("İki Tarih Arası Devamsızlık Listesi");
    pageSettings().paperSize = rpt::PaperLetter;
    rpt::RaporAraclariniAyarla(*this);
    printWidth = 10365;

    rpt::Section& ph = pageHeader();
    ph.height = 3525;
    RaporMetni(ph.label(QStringLiteral("Label1"), QRectF(0, 1740, 10305, 345)), 10, true, rpt::HAlign::Center);
    RaporMetni(ph.label(QStringLiteral("Label2"), QRectF(0, 2670, 975, 315)), 10, true).text =
        QStringLiteral("Ders Yılı :");
    RaporMetni(ph.field(QStringLiteral("f5"), QRectF(990, 2670, 1410, 315)), 10, false);
    RaporMetni(ph.label(QStringLiteral("Label3"), QRectF(8160, 2370, 675, 315)), 10, true).text = QStringLiteral("Tarih");
    RaporMetni(ph.label(QStringLiteral("Label5"), QRectF(8835, 2370, 195, 315)), 10, true).text = QStringLiteral(":");
    RaporMetni(ph.field(QStringLiteral("f6"), QRectF(9045, 2370, 1215, 315)), 10, false);
    RaporMetni(ph.label(QStringLiteral("Label4"), QRectF(8160, 2670, 675, 315)), 10, true).text = QStringLiteral("Sayfa");
    RaporMetni(ph.label(QStringLiteral("Label6"), QRectF(8835, 2670, 195, 315)), 10, true).text = QStringLiteral(":");
    RaporMetni(ph.field(QStringLiteral("f7"), QRectF(9045, 2670, 1215, 315)), 10, false);

    struct Kolon {
        const char* baslikAdi;
        const char* baslik;
        const char* alan;
        double basSol, sol, gen;
    };
    const Kolon kolonlar[7] = {
        {"b1", "Sıra", "s1", 0, 0, 960},
        {"Field1", "Öğr. No.", "s2", 945, 945, 960},
        {"Field2", "Öğrencinin Adı ve Soyadı", "s3", 1890, 1890, 3765},
        {"Field3", "Sınıf", "s4", 5670, 5670, 960},
        {"Field4", "Tarih", "s5", 6645, 6645, 1633},
        {"Field6", "Etüt", "s6", 8280, 8283, 1155},
        {"Field7", "Türü", "s7", 9450, 9450, 810},
    };
    rpt::Section& d = detail();
    d.height = 420;
    for (const Kolon& k : kolonlar) {
        rpt::TextControl& b = RaporMetni(ph.field(QString::fromUtf8(k.baslikAdi), QRectF(k.basSol, 3075, k.gen, 435)),
                                         9, true, rpt::HAlign::Center, true);
        b.text = QString::fromUtf8(k.baslik);
        b.wordWrap = true;
        const bool ad = QLatin1String(k.alan) == QLatin1String("s3");
        RaporMetni(d.field(QString::fromUtf8(k.alan), QRectF(k.sol, 0, k.gen, 420)), 9, false,
                   ad ? rpt::HAlign::Left : rpt::HAlign::Center, true);
    }

    rpt::Section& pf = pageFooter();
    pf.height = 1065;
    OnaySatirlariniKur(pf, {7080}, {135, 435, 735}, 3150);
}

void EtutTarihlerArasiRaporu::reportStart()
{
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().topMargin = 500;
    pageSettings().bottomMargin = 500;
    pageSettings().leftMargin = 1000;
    pageSettings().rightMargin = 200;
    rpt::RaporBosluklariniUygula(*this);
    satir_ = 0;
    sira_ = 0;
    text(u"Label1")->text = KutuMetni(bas_) + QStringLiteral(" - ") + KutuMetni(bit_) +
                            QStringLiteral(" TARİHLERİ ARASINDA ETÜT DEVAMSIZLIK KAYDI BULUNAN ÖĞRENCİLER");
    text(u"f5")->text = f5_;
    text(u"f6")->text = f6_;
    OnaySatirlariniDoldur(*this, 1);
}

void EtutTarihlerArasiRaporu::pageStart()
{
    text(u"f7")->text = QString::number(pageNumber());
}

void EtutTarihlerArasiRaporu::fetchData(bool& eof)
{
    // Only ticked rows print; the numbering counts the printed lines.
    for (;;) {
        ++satir_;
        eof = satir_ > g_.maxRows();
        if (eof)
            return;
        if (g_.text(satir_, 1).trimmed() == QLatin1String("1"))
            break;
    }
    ++sira_;
    const auto h = [this](int c) { return g_.text(satir_, c); };
    text(u"s1")->text = QString::number(sira_) + u' ';
    text(u"s2")->text = h(2);
    text(u"s3")->text = h(4).trimmed() + u' ' + h(5);
    text(u"s4")->text = h(9);
    text(u"s5")->text = h(6);
    text(u"s6")->text = h(7);
    text(u"s7")->text = h(8);
}

void EtutTarihlerArasiRaporu::reportEnd()
{
    KapatAraciniKur(*this);
}

void EtutTarihlerArasiRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, kBaslik);
}

}  // namespace attendance
