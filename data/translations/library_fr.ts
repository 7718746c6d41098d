<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>quorlin::TDBObjectRoot</name>
    <message>
        <source>Cannot Connect to </source>
        <translation>Connexion impossible à </translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 est introuvable</translation>
    </message>
</context>
<context>
    <name>quorlin::TDM</name>
    <message>
        <source>Disconnect %1</source>
        <translation>Déconnexion de %1</translation>
    </message>
    <message>
        <source>Cannot Rename %1 to %2</source>
        <translation>Impossible de renommer %1 en %2</translation>
    </message>
    <message>
        <source>Rename %1 to %2</source>
        <translation>Renommage de %1 en %2</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <translation>Copie de %1 vers %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2</source>
        <translation>Impossible de copier %1 vers %2</translation>
    </message>
    <message>
        <source>Copy data for %1: Begin %2</source>
        <translation>Copie des données de %1 : début %2</translation>
    </message>
    <message>
        <source>Copy data for %1: End %2</source>
        <translation>Copie des données de %1 : fin %2</translation>
    </message>
</context>
<context>
    <name>quorlin::TInstrumentsDBTreeForm</name>
    <message>
        <source>Double-click an instrument, or tick several.</source>
        <translation>Double-cliquez sur un instrument, ou cochez-en plusieurs.</translation>
    </message>
</context>
<context>
    <name>quorlin::TTreePickForm</name>
    <message>
        <source>This list is empty in the current flavor.</source>
        <translation>Cette liste est vide dans le profil actuel.</translation>
    </message>
</context>
</TS>
