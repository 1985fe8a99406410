#pragma once
// Die Selbstprüfung beim Start von kelvora, nach dem Startbild.
//
// Nur für Tests: ist die Umgebungsvariable KELVORA_PRUEFLAUF gesetzt, geht die
// Meldung auf die Standardfehlerausgabe statt in eine Box, und ein bestandenes
// Programm endet, sobald seine Ereignisschleife läuft (Status 0).

// false: das Programm muss enden (die Meldung ist gezeigt).
bool PruefeKelvoraBeimStart();
