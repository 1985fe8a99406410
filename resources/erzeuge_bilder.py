#!/usr/bin/env python3
"""Erzeugt die Bilder, Symbole und Mauszeiger von Kelvora als XPM-Textdateien.

Alles ist hier gezeichnet (eigener Entwurf); ein neuer Lauf ergibt dieselben
Dateien. Aufruf im Wurzelverzeichnis: python3 resources/erzeuge_bilder.py [ZIEL]
(ohne ZIEL schreibt es nach resources/; mit ZIEL nach ZIEL/bilder und ZIEL/kelvora.qrc,
womit ein Test die eingecheckten Dateien vergleicht).
"""
import os
import sys

FARBEN = {
    ' ': 'None',
    '.': '#C0C0C0',  # Hellgrau der Knöpfe
    '#': '#000000',
    'w': '#FFFFFF',
    'd': '#808080',
    'n': '#000080',
    'b': '#0000FF',
    'r': '#FF0000',
    'm': '#800000',
    'g': '#008000',
    'l': '#00C000',
    'y': '#FFFF00',
    'o': '#808000',
    'c': '#008080',
    't': '#00FFFF',
}

# 5x7-Schrift für die wenigen Buchstaben der Bilder.
SCHRIFT = {
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'C': ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    'D': ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    'I': ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    'K': ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    'L': ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    'M': ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    'N': ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    'O': ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    'S': ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    'T': ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    'U': ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    'V': ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    'Y': ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    '-': ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    '?': ["01110", "10001", "00001", "00110", "00100", "00000", "00100"],
    'i': ["00100", "00000", "01100", "00100", "00100", "00100", "01110"],
    '=': ["00000", "00000", "11111", "00000", "11111", "00000", "00000"],
    ' ': ["00000"] * 7,
}


class Bild:
    def __init__(self, breite, hoehe, grund='.'):
        self.b, self.h = breite, hoehe
        self.p = [[grund] * breite for _ in range(hoehe)]

    def punkt(self, x, y, f):
        if 0 <= x < self.b and 0 <= y < self.h:
            self.p[y][x] = f

    def linie(self, x0, y0, x1, y1, f):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        fehler = dx + dy
        while True:
            self.punkt(x0, y0, f)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * fehler
            if e2 >= dy:
                fehler += dy
                x0 += sx
            if e2 <= dx:
                fehler += dx
                y0 += sy

    def kasten(self, x0, y0, x1, y1, rand, fuellung=None):
        """Rechteck mit den Ecken (x0, y0) und (x1, y1), beide eingeschlossen."""
        if fuellung is not None:
            for y in range(y0, y1 + 1):
                for x in range(x0, x1 + 1):
                    self.punkt(x, y, fuellung)
        if rand is not None:
            self.linie(x0, y0, x1, y0, rand)
            self.linie(x0, y1, x1, y1, rand)
            self.linie(x0, y0, x0, y1, rand)
            self.linie(x1, y0, x1, y1, rand)

    def ellipse(self, x0, y0, x1, y1, rand, fuellung=None):
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        rx, ry = (x1 - x0) / 2 + 0.5, (y1 - y0) / 2 + 0.5
        innen = lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if not innen(x, y):
                    continue
                rand_punkt = not all(innen(x + a, y + c) for a, c in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                if rand_punkt and rand is not None:
                    self.punkt(x, y, rand)
                elif fuellung is not None:
                    self.punkt(x, y, fuellung)

    def vieleck(self, punkte, rand, fuellung=None):
        if fuellung is not None:
            ys = [p[1] for p in punkte]
            for y in range(min(ys), max(ys) + 1):
                xs = []
                for i in range(len(punkte)):
                    (xa, ya), (xb, yb) = punkte[i], punkte[(i + 1) % len(punkte)]
                    if ya == yb or not (min(ya, yb) <= y < max(ya, yb)):
                        continue
                    xs.append(xa + (y - ya) * (xb - xa) / (yb - ya))
                xs.sort()
                for i in range(0, len(xs) - 1, 2):
                    for x in range(round(xs[i]), round(xs[i + 1]) + 1):
                        self.punkt(x, y, fuellung)
        if rand is not None:
            for i in range(len(punkte)):
                (xa, ya), (xb, yb) = punkte[i], punkte[(i + 1) % len(punkte)]
                self.linie(xa, ya, xb, yb, rand)

    def text(self, x, y, text, f, groesse=1):
        for z in text:
            muster = SCHRIFT[z]
            for zy, zeile in enumerate(muster):
                for zx, bit in enumerate(zeile):
                    if bit == '1':
                        self.kasten(x + zx * groesse, y + zy * groesse,
                                    x + zx * groesse + groesse - 1, y + zy * groesse + groesse - 1,
                                    None, f)
            x += 6 * groesse

    def xpm(self, name, brennpunkt=None):
        benutzt = sorted({f for zeile in self.p for f in zeile})
        kopf = f'"{self.b} {self.h} {len(benutzt)} 1'
        if brennpunkt:
            kopf += f' {brennpunkt[0]} {brennpunkt[1]}'
        zeilen = [kopf + '",']
        zeilen += [f'"{f} c {FARBEN[f]}",' for f in benutzt]
        zeilen += ['"' + ''.join(z) + '",' for z in self.p]
        zeilen[-1] = zeilen[-1][:-1]
        kname = name.replace('-', '_')
        return '/* XPM */\nstatic const char* ' + kname + '[] = {\n' + '\n'.join(zeilen) + '\n};\n'


# ---------------------------------------------------------------- Schnellleiste

def knopf():
    """Gewölbter Knopf 20 x 20: schwarzer Rand, hell oben links, dunkel unten rechts."""
    k = Bild(20, 20)
    k.kasten(0, 0, 19, 19, '#')
    k.linie(1, 1, 17, 1, 'w')
    k.linie(1, 1, 1, 17, 'w')
    k.linie(1, 18, 18, 18, 'd')
    k.linie(18, 1, 18, 18, 'd')
    k.linie(2, 17, 17, 17, 'd')
    k.linie(17, 2, 17, 17, 'd')
    return k


def knopf_hilfe():
    k = knopf()
    k.ellipse(4, 3, 15, 14, 'n', 'y')
    k.text(7, 5, '?', 'n')
    return k


def knopf_neu():
    k = knopf()
    k.vieleck([(5, 3), (11, 3), (14, 6), (14, 16), (5, 16)], '#', 'w')
    k.linie(11, 3, 11, 6, '#')
    k.linie(11, 6, 14, 6, '#')
    return k


def knopf_oeffnen():
    k = knopf()
    k.vieleck([(3, 6), (7, 6), (8, 7), (14, 7), (14, 15), (3, 15)], '#', 'o')
    k.vieleck([(5, 10), (16, 10), (14, 15), (3, 15)], '#', 'y')
    k.linie(10, 3, 13, 3, 'n')
    k.linie(13, 3, 15, 5, 'n')
    k.punkt(15, 6, 'n')
    return k


def knopf_speichern():
    k = knopf()
    k.kasten(3, 3, 16, 16, '#', 'n')
    k.kasten(6, 3, 13, 8, '#', 'w')
    k.kasten(11, 4, 12, 7, None, 'n')
    k.kasten(5, 11, 14, 16, '#', '.')
    return k


def knopf_drucken():
    k = knopf()
    k.kasten(6, 3, 13, 8, '#', 'w')
    k.kasten(3, 8, 16, 14, '#', '.')
    k.linie(4, 9, 15, 9, 'w')
    k.punkt(14, 11, 'l')
    k.kasten(6, 12, 13, 16, '#', 'w')
    k.linie(7, 14, 12, 14, 'd')
    return k


def knopf_beenden():
    k = knopf()
    k.kasten(4, 3, 11, 16, '#', 'm')
    k.punkt(9, 10, 'y')
    k.vieleck([(12, 8), (14, 8), (14, 6), (17, 10), (14, 14), (14, 12), (12, 12)], '#', 'r')
    return k


def knopf_starten():
    k = knopf()
    k.vieleck([(6, 4), (14, 10), (6, 15)], '#', 'l')
    return k


def knopf_numerik():
    k = knopf()
    # kleine Rechentafel: Anzeige und Tasten
    k.kasten(4, 2, 15, 17, '#', 'd')
    k.kasten(6, 4, 13, 7, '#', 't')
    for y in (9, 12, 15):
        for x in (6, 9, 12):
            k.kasten(x, y, x + 1, y + 1, None, 'w')
    return k


def knopf_modellinfo():
    k = knopf()
    k.ellipse(4, 3, 15, 14, 'n', 'w')
    k.text(7, 5, 'i', 'b')
    k.vieleck([(6, 13), (9, 14), (5, 17)], 'n', 'w')
    return k


def achsen(k):
    k.linie(4, 3, 4, 15, '#')
    k.linie(4, 15, 16, 15, '#')


def knopf_zeitdiagramm():
    k = knopf()
    k.kasten(3, 2, 16, 16, None, 'w')
    achsen(k)
    punkte = [(5, 13), (7, 11), (9, 7), (11, 5), (13, 6), (15, 9)]
    for a, b in zip(punkte, punkte[1:]):
        k.linie(*a, *b, 'r')
    punkte = [(5, 6), (8, 9), (11, 11), (15, 12)]
    for a, b in zip(punkte, punkte[1:]):
        k.linie(*a, *b, 'b')
    return k


def knopf_phasendiagramm():
    k = knopf()
    k.kasten(3, 2, 16, 16, None, 'w')
    achsen(k)
    k.ellipse(6, 4, 15, 13, 'g')
    k.ellipse(8, 6, 13, 11, 'r')
    return k


def knopf_tabelle():
    k = knopf()
    k.kasten(3, 3, 16, 16, '#', 'w')
    k.kasten(4, 4, 15, 6, None, 'c')
    for y in (6, 9, 12):
        k.linie(3, y, 16, y, '#')
    k.linie(8, 3, 8, 16, '#')
    return k


def knopf_gleichungen():
    k = knopf()
    k.kasten(4, 2, 15, 17, '#', 'w')
    for y in (5, 8, 11, 14):
        k.linie(6, y, 8, y, 'n')
        k.punkt(10, y - 1, 'r')
        k.punkt(10, y + 1, 'r')
        k.punkt(11, y - 1, 'r')
        k.punkt(11, y + 1, 'r')
        k.linie(13, y, 13, y, 'n')
    return k


def abstandhalter():
    k = Bild(6, 20)
    k.linie(2, 1, 2, 18, 'd')
    k.linie(3, 1, 3, 18, 'w')
    return k


# ---------------------------------------------------------------- Werkzeuge

def werkzeug():
    """Zelle 32 x 32 des Werkzeugkastens mit gewölbtem Rand."""
    k = Bild(32, 32)
    k.linie(0, 0, 30, 0, 'w')
    k.linie(0, 0, 0, 30, 'w')
    k.linie(0, 31, 31, 31, '#')
    k.linie(31, 0, 31, 31, '#')
    k.linie(1, 30, 30, 30, 'd')
    k.linie(30, 1, 30, 30, 'd')
    return k


def pfeil_form(k, x, y, rand='#', innen='w'):
    k.vieleck([(x, y), (x, y + 15), (x + 4, y + 11), (x + 7, y + 17), (x + 9, y + 16),
               (x + 6, y + 10), (x + 11, y + 10)], rand, innen)


def zustand_form(k, x0, y0, x1, y1):
    k.kasten(x0, y0, x1, y1, '#', 'w')
    k.kasten(x0 + 1, y0 + 1, x1 - 1, y1 - 1, '#', None)


def ventil_form(k, x, y):
    """Rohr mit Ventil, Mitte bei (x, y)."""
    k.linie(x - 12, y - 1, x + 12, y - 1, '#')
    k.linie(x - 12, y + 1, x + 12, y + 1, '#')
    k.vieleck([(x - 4, y - 5), (x + 4, y + 5), (x + 4, y - 5), (x - 4, y + 5)], '#', 'b')
    k.linie(x, y - 6, x, y + 6, '#')
    k.ellipse(x - 2, y + 6, x + 2, y + 10, '#', 'w')


def hand_form(k, x, y):
    k.vieleck([(x + 2, y + 8), (x + 2, y + 1), (x + 4, y), (x + 6, y + 1), (x + 6, y + 6),
               (x + 7, y + 1), (x + 9, y), (x + 11, y + 1), (x + 11, y + 6), (x + 12, y + 2),
               (x + 14, y + 1), (x + 16, y + 2), (x + 16, y + 8), (x + 17, y + 5),
               (x + 19, y + 5), (x + 20, y + 6), (x + 19, y + 12), (x + 15, y + 19),
               (x + 4, y + 19), (x, y + 12), (x, y + 9)], '#', 'y')


def werkzeug_pfeil():
    k = werkzeug()
    pfeil_form(k, 11, 6)
    return k


def werkzeug_zustand():
    k = werkzeug()
    zustand_form(k, 5, 9, 26, 22)
    return k


def werkzeug_ventil():
    k = werkzeug()
    ventil_form(k, 15, 12)
    return k


def werkzeug_wert():
    k = werkzeug()
    k.ellipse(8, 8, 23, 23, '#', 'w')
    k.ellipse(14, 14, 17, 17, None, '#')
    return k


def werkzeug_verbindung():
    k = werkzeug()
    punkte = [(5, 24), (8, 17), (12, 12), (17, 9), (22, 8)]
    for a, b in zip(punkte, punkte[1:]):
        k.linie(*a, *b, 'r')
    k.vieleck([(26, 8), (20, 4), (21, 12)], 'r', 'r')
    k.ellipse(3, 23, 7, 27, '#', 'w')
    return k


def werkzeug_loesch():
    k = werkzeug()
    for d in (-1, 0, 1):
        k.linie(7 + d, 7, 24 + d, 24, 'r')
        k.linie(24 + d, 7, 7 + d, 24, 'r')
    return k


def werkzeug_hand():
    k = werkzeug()
    hand_form(k, 5, 6)
    return k


# ---------------------------------------------------------------- Mauszeiger

def zeiger():
    return Bild(32, 32, ' ')


def fadenkreuz(k, x, y, f='#'):
    k.linie(x - 5, y, x + 5, y, f)
    k.linie(x, y - 5, x, y + 5, f)


def zeiger_zustand():
    k = zeiger()
    fadenkreuz(k, 8, 8)
    zustand_form(k, 12, 14, 29, 25)
    return k, (8, 8)


def zeiger_ventil():
    k = zeiger()
    fadenkreuz(k, 8, 8)
    ventil_form(k, 19, 18)
    return k, (8, 8)


def zeiger_wert():
    k = zeiger()
    fadenkreuz(k, 8, 8)
    k.ellipse(14, 14, 27, 27, '#', 'w')
    k.ellipse(20, 20, 21, 21, None, '#')
    return k, (8, 8)


def zeiger_verbindung():
    k = zeiger()
    fadenkreuz(k, 8, 8)
    punkte = [(13, 28), (16, 22), (20, 18), (25, 16)]
    for a, b in zip(punkte, punkte[1:]):
        k.linie(*a, *b, 'r')
    k.vieleck([(29, 16), (24, 12), (24, 20)], 'r', 'r')
    return k, (8, 8)


def zeiger_loesch():
    k = zeiger()
    fadenkreuz(k, 8, 8)
    for d in (0, 1):
        k.linie(15 + d, 15, 27 + d, 27, 'r')
        k.linie(27 + d, 15, 15 + d, 27, 'r')
    return k, (8, 8)


def zeiger_hand():
    k = zeiger()
    hand_form(k, 4, 2)
    return k, (10, 3)


# ---------------------------------------------------------------- Symbole, Startbild

def editor_symbol():
    k = Bild(32, 32, ' ')
    k.kasten(1, 3, 30, 28, '#', 'w')
    k.kasten(2, 4, 29, 7, None, 'n')
    k.kasten(2, 8, 6, 27, None, '.')
    zustand_form(k, 14, 12, 26, 19)
    k.linie(8, 22, 14, 22, 'b')
    k.linie(8, 24, 14, 24, 'b')
    k.ellipse(9, 11, 12, 14, '#', 'y')
    return k


def tabelle_symbol():
    k = Bild(32, 32, ' ')
    k.kasten(2, 3, 29, 28, '#', 'w')
    k.kasten(3, 4, 28, 8, None, 'c')
    for y in (9, 14, 19, 24):
        k.linie(2, y, 29, y, '#')
    k.linie(11, 3, 11, 28, '#')
    k.linie(20, 3, 20, 28, '#')
    for y in (11, 16, 21, 26):
        k.linie(13, y, 18, y, 'n')
        k.linie(22, y, 27, y, 'n')
        k.linie(5, y, 9, y, 'd')
    return k


def gleichungen_symbol():
    k = Bild(32, 32, ' ')
    k.vieleck([(5, 2), (21, 2), (27, 8), (27, 29), (5, 29)], '#', 'w')
    k.linie(21, 2, 21, 8, '#')
    k.linie(21, 8, 27, 8, '#')
    for y in (7, 13, 19, 25):
        k.linie(8, y, 11, y, 'n')
        k.text(13, y - 3, '=', 'r')
        k.linie(19, y, 24, y, 'n')
    return k


def programm_symbol():
    k = Bild(32, 32, ' ')
    k.ellipse(1, 9, 9, 17, 'd', 'w')
    k.linie(9, 12, 13, 12, '#')
    k.linie(9, 14, 13, 14, '#')
    k.vieleck([(12, 9), (16, 17), (16, 9), (12, 17)], '#', 'b')
    k.linie(16, 12, 19, 12, '#')
    k.linie(16, 14, 19, 14, '#')
    zustand_form(k, 19, 7, 30, 19)
    k.text(4, 23, 'K', 'n')
    k.kasten(10, 26, 28, 27, None, 'g')
    return k


def diagramm_rahmen():
    k = Bild(32, 32, ' ')
    k.kasten(1, 2, 30, 29, '#', 'w')
    k.kasten(2, 3, 29, 6, None, 'n')
    k.linie(6, 9, 6, 25, '#')
    k.linie(6, 25, 27, 25, '#')
    k.linie(5, 10, 6, 9, '#')
    k.linie(7, 10, 6, 9, '#')
    k.linie(26, 24, 27, 25, '#')
    k.linie(26, 26, 27, 25, '#')
    return k


def plot_symbol():
    k = diagramm_rahmen()
    for punkte, f in (([(7, 22), (10, 18), (13, 12), (16, 10), (19, 12), (22, 17), (25, 20)], 'r'),
                      ([(7, 12), (12, 17), (18, 20), (25, 21)], 'b')):
        for a, b in zip(punkte, punkte[1:]):
            k.linie(*a, *b, f)
    return k


def phasen_symbol():
    k = diagramm_rahmen()
    k.ellipse(9, 10, 25, 23, 'r')
    k.ellipse(13, 13, 21, 20, 'g')
    k.ellipse(8, 15, 10, 17, 'r', 'r')
    return k


def startbild():
    k = Bild(360, 200, '.')
    k.kasten(0, 0, 359, 199, '#')
    k.kasten(1, 1, 358, 198, 'w')
    k.linie(2, 197, 357, 197, 'd')
    k.linie(357, 2, 357, 197, 'd')
    k.kasten(10, 10, 349, 60, None, 'n')
    k.text(57, 16, 'KELVORA', 'w', 6)
    k.text(91, 72, 'SYSTEM DYNAMICS', 'n', 2)
    k.text(121, 94, 'SIMULATION', 'n', 2)
    # Quelle, Fluss mit Ventil, Bestand, Hilfsgröße mit Wirkung
    k.ellipse(40, 132, 70, 158, 'd', 'w')
    k.linie(70, 143, 150, 143, '#')
    k.linie(70, 147, 150, 147, '#')
    k.vieleck([(100, 133), (120, 157), (120, 133), (100, 157)], '#', 'b')
    k.linie(110, 130, 110, 160, '#')
    k.ellipse(104, 160, 116, 172, '#', 'w')
    k.kasten(150, 125, 230, 165, '#', 'w')
    k.kasten(152, 127, 228, 163, '#', None)
    k.kasten(153, 145, 227, 162, None, 'y')
    k.linie(230, 145, 280, 145, '#')
    k.linie(230, 145, 230, 145, '#')
    k.ellipse(280, 133, 304, 157, '#', 'w')
    k.ellipse(290, 143, 294, 147, None, '#')
    punkte = [(280, 160), (250, 178), (180, 182), (116, 168)]
    for a, b in zip(punkte, punkte[1:]):
        k.linie(*a, *b, 'r')
    k.vieleck([(116, 166), (124, 170), (124, 164)], 'r', 'r')
    return k


def main():
    wurzel = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    ziel = os.path.join(wurzel, 'bilder')
    os.makedirs(ziel, exist_ok=True)
    bilder = {
        'knopf_998': knopf_hilfe(),
        'knopf_spacer': abstandhalter(),
        'knopf_24329': knopf_neu(),
        'knopf_24330': knopf_oeffnen(),
        'knopf_24333': knopf_speichern(),
        'knopf_107': knopf_drucken(),
        'knopf_24340': knopf_beenden(),
        'knopf_402': knopf_starten(),
        'knopf_403': knopf_numerik(),
        'knopf_404': knopf_modellinfo(),
        'knopf_302': knopf_zeitdiagramm(),
        'knopf_303': knopf_phasendiagramm(),
        'knopf_304': knopf_tabelle(),
        'knopf_305': knopf_gleichungen(),
        'PfeilTool': werkzeug_pfeil(),
        'ZustandTool': werkzeug_zustand(),
        'VentilTool': werkzeug_ventil(),
        'WertTool': werkzeug_wert(),
        'VerbindungTool': werkzeug_verbindung(),
        'LoeschTool': werkzeug_loesch(),
        'HandTool': werkzeug_hand(),
        'EditorIcon': editor_symbol(),
        'TabelleIcon': tabelle_symbol(),
        'GleichIcon': gleichungen_symbol(),
        'PlotIcon': plot_symbol(),
        'PhasIcon': phasen_symbol(),
        'Kelvora': programm_symbol(),
        'Start': startbild(),
    }
    zeigerbilder = {
        'ZustandCursor': zeiger_zustand(),
        'VentilCursor': zeiger_ventil(),
        'WertCursor': zeiger_wert(),
        'VerbindungCursor': zeiger_verbindung(),
        'LoeschCursor': zeiger_loesch(),
        'HandCursor': zeiger_hand(),
    }
    for name, bild in bilder.items():
        with open(os.path.join(ziel, name + '.xpm'), 'w', newline='\n') as f:
            f.write(bild.xpm(name))
    for name, (bild, brennpunkt) in zeigerbilder.items():
        with open(os.path.join(ziel, name + '.xpm'), 'w', newline='\n') as f:
            f.write(bild.xpm(name, brennpunkt))
    namen = sorted(list(bilder) + list(zeigerbilder))
    with open(os.path.join(os.path.dirname(ziel), 'kelvora.qrc'), 'w', newline='\n') as f:
        f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n<qresource prefix="/">\n')
        for n in namen:
            f.write(f'  <file>bilder/{n}.xpm</file>\n')
        f.write('</qresource>\n</RCC>\n')


if __name__ == '__main__':
    main()
