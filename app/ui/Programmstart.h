#pragma once
// Der Start des Programms kelvora bis zur Ereignisschleife und das Ende.

int StarteKelvora(int argc, char** argv);
