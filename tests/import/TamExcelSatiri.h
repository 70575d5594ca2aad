#pragma once
// A complete row of the workbook import's list, as a clerk's workbook gives
// it: every field the save needs, the bed 1-2-3/4 and locker 5.

#include "import/OgrenciExcelAktarim.h"

namespace importtest {

inline aktarim::ExcelSatiri TamExcelSatiri(const QString& no, const QString& adi, const QString& soyadi)
{
    aktarim::ExcelSatiri s;
    s.konaklikNo = no;
    s.okulNo = QStringLiteral("1234");
    s.kimlikNo = QStringLiteral("12345678901");
    s.adi = adi;
    s.soyadi = soyadi;
    s.sinif = QStringLiteral("9-A");
    s.cinsiyet = QStringLiteral("Erkek");
    s.bina = QStringLiteral("1");
    s.kat = QStringLiteral("2");
    s.oda = QStringLiteral("3");
    s.yatak = QStringLiteral("4");
    s.dolap = QStringLiteral("5");
    s.kalYil = QStringLiteral("1");
    s.turu = 2;
    s.evci = QStringLiteral("1");
    s.okul = QStringLiteral("İğdır Fen Lisesi");
    return s;
}

}  // namespace importtest
