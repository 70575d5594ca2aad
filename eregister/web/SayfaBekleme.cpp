#include "eregister/web/SayfaBekleme.h"

namespace eregister {

SayfaBekleme::SayfaBekleme(Tur tur, qint64 baslangicMs, int sureSiniriMs, int sessizlikMs, bool yukleniyor)
    : tur_(tur), baslangic_(baslangicMs), sinir_(sureSiniriMs), sessizlik_(sessizlikMs), yukleniyor_(yukleniyor)
{
}

void SayfaBekleme::gezintiIstendi(qint64 anMs)
{
    istekAni_ = anMs;
    hazir_ = false;
}

void SayfaBekleme::yuklemeBasladi()
{
    yukleniyor_ = true;
    gezintiGoruldu_ = true;
    istekAni_ = -1;
    hazir_ = false;
}

void SayfaBekleme::yuklemeBitti()
{
    yukleniyor_ = false;
    hazir_ = false;   // the finished document is read once more before it counts
}

void SayfaBekleme::hazirlikDurumu(const QString& readyState, qint64 anMs)
{
    // A reading taken while a load runs, or before an asked navigation has
    // begun loading, may still be the old document's.
    const bool istekBekliyor = istekAni_ >= 0 && anMs - istekAni_ < sessizlik_;
    hazir_ = !yukleniyor_ && !istekBekliyor && readyState == QLatin1String("complete");
}

SayfaBekleme::Sonuc SayfaBekleme::durum(qint64 anMs) const
{
    if (iptal_) return Sonuc::Iptal;
    if (anMs - baslangic_ >= sinir_) return Sonuc::SureDoldu;
    if (yukleniyor_) return Sonuc::Suruyor;
    // A navigation that was asked for but never began loading (refused, or
    // answered without a document) stops holding the wait after a quiet period.
    if (istekAni_ >= 0 && anMs - istekAni_ < sessizlik_) return Sonuc::Suruyor;
    if (!gezintiGoruldu_) {
        // Opening an address always loads: until that load starts there is nothing else to wait on.
        if (tur_ == Tur::Gezinti) return Sonuc::Suruyor;
        if (tur_ == Tur::Eylem && anMs - baslangic_ < sessizlik_) return Sonuc::Suruyor;
    }
    return hazir_ ? Sonuc::Bitti : Sonuc::Suruyor;
}

}  // namespace eregister
