#pragma once
// The printed lists of the two student data tests, "ÖĞRENCİ BİLGİLERİ
// TESTİ": one line per result row as the screen holds it; the serial number
// stands only on student rows, never on a message's continuation row.
//
//   auto r = rpt::make<Ar_bilgikontrol>(liste);   // rows of five columns
//   auto r = rpt::make<Ar_Ogr_Bilgi_Test_Listesi>(sonuc);   // rows of six

#include "platform/report/Report.h"
#include "students/BilgiTesti.h"

namespace students {

// What both lists share: the rows, the page number, the preview tools.
class BilgiTestiRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("ÖĞRENCİ BİLGİLERİ TESTİ");

protected:
    BilgiTestiRaporu(const QString& ad, TestSatirlari satirlar, QString aracBasligi, QString kapatIpucu);
    void initialize() override;
    void pageStart() override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;
    void dataInitialize() override;
    // The next row to print, nullptr after the last.
    const QStringList* sonrakiSatir();
    // A student's rows are a group: where they go on to a page, a line over
    // them names him again (`kimlik`, marked as going on). Set up once the
    // columns are placed; `kimlik` is set for every row that names a student.
    void devamSatiriniKur(double sol, double sag, double punto);
    void ogrenciBasladi(const QString& kimlik);
    // A run begins at the first row.
    void bastanBasla();

    TestSatirlari satirlar_;
    qsizetype satir_ = 0;
    qint64 sira_ = 0;

private:
    QString aracBasligi_, kapatIpucu_;
    qint64 ogrenci_ = 0;    // the group key: one a student
    qint64 yazilan_ = 0;    // the student whose row printed last
    bool sayfaBasi_ = false;  // from a page's start until its first line
};

// The fixed test's list: boarding number, first name, surname, class,
// message; a row with a first name is numbered.
class Ar_bilgikontrol : public BilgiTestiRaporu {
public:
    explicit Ar_bilgikontrol(TestSatirlari satirlar);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
};

// The chosen-field test's list: boarding number (decides the serial number),
// school number, first name, surname, class, message.
class Ar_Ogr_Bilgi_Test_Listesi : public BilgiTestiRaporu {
public:
    explicit Ar_Ogr_Bilgi_Test_Listesi(TestSatirlari satirlar);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
};

}  // namespace students
