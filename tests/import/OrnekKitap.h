#pragma once
// One small student workbook, written as .xlsx by libxlsxwriter; the
// committed veri/ornek_ogrenciler.xls holds the same sheet saved by an office
// program as a binary workbook, so both readers answer one table.
//
// Row 1 headers, students in rows 2, 3, 6 and 10: two empty rows (4, 5) and
// three (7, 8, 9) between them. A second sheet must never be read.

#include <QString>
#include <QVector>

#include <xlsxwriter.h>

namespace ornek {

struct Hucre {
    int satir;
    int kolon;
    QString metin;  // what the reader must answer
};

inline void OrnekKitapYaz(const QString& yol)
{
    lxw_workbook* wb = workbook_new(yol.toUtf8().constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Öğrenciler");
    lxw_format* ozelTarih = workbook_add_format(wb);
    format_set_num_format(ozelTarih, "dd.mm.yyyy");
    lxw_format* hazirTarih = workbook_add_format(wb);
    format_set_num_format_index(hazirTarih, 14);

    const char* basliklar[] = {"Konaklık No", "Okul No", "T.C. Kimlik No", "Adı", "Soyadı", "Sınıfı",
                               "Cinsiyeti", "Bina", "Kat", "Oda", "Yatak", "Dolap", "Yıl", "Türü",
                               "Evci", "Okul", "Kayıt Tarihi"};
    for (int c = 0; c < 17; ++c) worksheet_write_string(ws, 0, lxw_col_t(c), basliklar[c], nullptr);

    auto s = [&](int r, int c, const char* t) { worksheet_write_string(ws, lxw_row_t(r - 1), lxw_col_t(c - 1), t, nullptr); };
    auto n = [&](int r, int c, double v) { worksheet_write_number(ws, lxw_row_t(r - 1), lxw_col_t(c - 1), v, nullptr); };
    auto d = [&](int r, int c, int y, int m, int g, lxw_format* f) {
        lxw_datetime t = {y, m, g, 0, 0, 0};
        worksheet_write_datetime(ws, lxw_row_t(r - 1), lxw_col_t(c - 1), &t, f);
    };

    n(2, 1, 101); n(2, 2, 1234); n(2, 3, 12345678901.0); s(2, 4, "Çağrı Şükrü"); s(2, 5, "ÖZTÜRK");
    s(2, 6, "9-A"); s(2, 7, "Erkek"); n(2, 8, 1); n(2, 9, 2); s(2, 10, "3"); n(2, 11, 4); n(2, 12, 5);
    n(2, 13, 1); s(2, 14, "Parasız Yatılı"); s(2, 15, "Evet"); s(2, 16, "İğdır Fen Lisesi");
    d(2, 17, 2026, 9, 14, ozelTarih);

    n(3, 1, 102); n(3, 2, 2.5); n(3, 3, 10000000146.0); s(3, 4, "  Ayşe Gül  "); s(3, 5, "Işık");
    s(3, 6, "10-B"); s(3, 7, "kız"); n(3, 8, 1); n(3, 9, 2); n(3, 10, 4); n(3, 11, 1); n(3, 12, 6);
    n(3, 13, 2); s(3, 14, "Burslu"); s(3, 15, "Hayır"); s(3, 16, "İğdır Fen Lisesi");
    d(3, 17, 2027, 2, 1, hazirTarih);

    n(6, 1, 103); n(6, 2, 1.0 / 3.0); s(6, 4, "Gökçe"); s(6, 5, "Ünal"); s(6, 7, "X");
    s(6, 14, "Gündüzlü"); s(6, 15, "belki");

    n(10, 1, 104); s(10, 4, "Sonra"); s(10, 5, "Gelen");

    lxw_worksheet* diger = workbook_add_worksheet(wb, "Diğer");
    worksheet_write_string(diger, 0, 0, "başka sayfa", nullptr);
    worksheet_write_number(diger, 3, 0, 999, nullptr);
    workbook_close(wb);
}

// What the reader must give for the sheet above (and "" for the cells
// listed empty).
inline QVector<Hucre> BeklenenHucreler()
{
    return {
        {1, 1, QStringLiteral("Konaklık No")},
        {1, 17, QStringLiteral("Kayıt Tarihi")},
        {2, 1, QStringLiteral("101")},
        {2, 2, QStringLiteral("1234")},
        {2, 3, QStringLiteral("12345678901")},  // an identity number stays whole
        {2, 4, QStringLiteral("Çağrı Şükrü")},
        {2, 5, QStringLiteral("ÖZTÜRK")},
        {2, 10, QStringLiteral("3")},           // digits stored as text
        {2, 14, QStringLiteral("Parasız Yatılı")},
        {2, 16, QStringLiteral("İğdır Fen Lisesi")},
        {2, 17, QStringLiteral("14.09.2026")},  // custom date format
        {3, 2, QStringLiteral("2.5")},
        {3, 3, QStringLiteral("10000000146")},
        {3, 4, QStringLiteral("Ayşe Gül")},     // trimmed
        {3, 5, QStringLiteral("Işık")},
        {3, 7, QStringLiteral("kız")},
        {3, 15, QStringLiteral("Hayır")},
        {3, 17, QStringLiteral("01.02.2027")},  // built-in date format
        {4, 1, QString()},
        {5, 4, QString()},
        {6, 1, QStringLiteral("103")},
        {6, 2, QStringLiteral("0.333333333333333")},  // 15 significant digits
        {6, 3, QString()},
        {6, 15, QStringLiteral("belki")},
        {9, 1, QString()},
        {10, 1, QStringLiteral("104")},
        {10, 5, QStringLiteral("Gelen")},
        {2, 18, QString()},
        {11, 1, QString()},
    };
}

}  // namespace ornek
