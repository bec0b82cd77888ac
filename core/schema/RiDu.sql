-- The template data file. STRICT tables make the engine refuse what does not fit, as the
-- old engine did: an account number that is no number does not go in. Rates, flags, dates,
-- amounts and the account numbers of bookings are texts: statements compare them with quoted
-- texts. The keys of bookings and rates are assigned by the engine and only grow
-- (AUTOINCREMENT never hands out the key of a deleted row again).
CREATE TABLE tbBuchungen (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    DDatum TEXT,
    Betrag TEXT,
    KontoAusgang TEXT,
    KontoEingang TEXT,
    Bemerkungen TEXT,
    BON_Nr TEXT,
    MWST_Satz TEXT,
    Buchen TEXT,
    Eingang TEXT,
    Ausgang TEXT,
    Misc1 TEXT
) STRICT;

CREATE TABLE tbKonten (
    KontoNr INTEGER,
    Bezeichnung TEXT,
    Anfangsbestand TEXT,
    Stand TEXT
) STRICT;

CREATE TABLE tbMWST (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    MWST TEXT,
    Standard TEXT
) STRICT;

CREATE TABLE tbErinnerungen (
    ErinnernAN TEXT,
    ErstesJahrDerErinnerung TEXT,
    LetztesJahrDerErinnerung TEXT,
    ZuletztErinnert TEXT
) STRICT;

INSERT INTO tbMWST (MWST, Standard) VALUES ('19', '0'), ('7', '0'), ('0', '0');

-- A starting chart of accounts after the SKR03 numbering; 1570 and 1770 take the VAT shares
-- of every posting.
INSERT INTO tbKonten (KontoNr, Bezeichnung, Anfangsbestand, Stand) VALUES
    (1000, 'Kasse', '0,00', '0,00'),
    (1200, 'Bank', '0,00', '0,00'),
    (1570, 'Abziehbare Vorsteuer', '0,00', '0,00'),
    (1770, 'Umsatzsteuer', '0,00', '0,00'),
    (1800, 'Privatentnahmen', '0,00', '0,00'),
    (1890, 'Privateinlagen', '0,00', '0,00'),
    (4210, 'Miete', '0,00', '0,00'),
    (4920, 'Telefon', '0,00', '0,00'),
    (4930, 'Bürobedarf', '0,00', '0,00'),
    (8300, 'Erlöse 7 % USt', '0,00', '0,00'),
    (8400, 'Erlöse 19 % USt', '0,00', '0,00');
