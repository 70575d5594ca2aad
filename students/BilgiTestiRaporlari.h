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

// The fixed test's list: boarding number, first name, surname, class,
// message; a row with a first name is numbered.
class Ar_bilgikontrol : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("ÖĞRENCİ BİLGİLERİ TESTİ");
    explicit Ar_bilgikontrol(TestSatirlari satirlar);

protected:
    void initialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;
    void pageStart() override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    TestSatirlari satirlar_;
    qsizetype satir_ = 0;
    qint64 sira_ = 0;
};

// The chosen-field test's list: boarding number (decides the serial number),
// school number, first name, surname, class, message.
class Ar_Ogr_Bilgi_Test_Listesi : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("ÖĞRENCİ BİLGİLERİ TESTİ");
    explicit Ar_Ogr_Bilgi_Test_Listesi(TestSatirlari satirlar);

protected:
    void initialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;
    void pageStart() override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    TestSatirlari satirlar_;
    qsizetype satir_ = 0;
    qint64 sira_ = 1;
};

}  // namespace students
