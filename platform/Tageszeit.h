#pragma once
// Die Uhrzeit des Tages (Ortszeit), z. B. als Saat des Zufallsgenerators.

struct Tageszeit {
    int Stunde = 0;      // 0..23
    int Minute = 0;      // 0..59
    int Sekunde = 0;     // 0..59
    int Hundertstel = 0; // 0..99
};

Tageszeit LiesTageszeit();
