#pragma once
// The page wait as a state machine, apart from the browser so that its rules
// can be tried without one. The browser feeds it what it sees (a navigation
// asked for, a load started or finished, the document's readyState read every
// 100 ms) with the time in milliseconds, and asks it after each feed whether
// the wait is over.
//
// Three kinds of wait:
//   Gezinti  the browser was told to open an address: over when a load has
//            started and finished and the document reads "complete".
//   Eylem    something was done on the page that may navigate (a click, a
//            submit, a postback): Chromium starts navigating a moment later,
//            so when no navigation shows up within the quiet period the page
//            stays as it is and the wait ends; when one does, as Gezinti.
//   Bosta    wait until the browser is idle with its document complete.
// Every wait ends at its time limit or when cancelled.

#include <QString>
#include <QtGlobal>

namespace eregister {

class SayfaBekleme {
public:
    enum class Tur { Gezinti, Eylem, Bosta };
    enum class Sonuc { Suruyor, Bitti, SureDoldu, Iptal };

    // `yukleniyor`: whether the browser is loading when the wait begins.
    SayfaBekleme(Tur tur, qint64 baslangicMs, int sureSiniriMs, int sessizlikMs, bool yukleniyor);

    void gezintiIstendi(qint64 anMs);
    void yuklemeBasladi();
    void yuklemeBitti();
    void hazirlikDurumu(const QString& readyState, qint64 anMs);
    void iptalEt() { iptal_ = true; }

    Sonuc durum(qint64 anMs) const;

private:
    Tur tur_;
    qint64 baslangic_;
    int sinir_;
    int sessizlik_;
    bool yukleniyor_;
    bool gezintiGoruldu_ = false;   // a load of a new document has started
    qint64 istekAni_ = -1;          // a navigation asked for, its load not yet started
    bool hazir_ = false;            // readyState "complete" read since the last load ended
    bool iptal_ = false;
};

}  // namespace eregister
