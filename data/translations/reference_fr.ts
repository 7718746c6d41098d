<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>quorlin::TQCleanSimpleRequest</name>
    <message>
        <source>The reference database cannot be read</source>
        <translation>La base de référence est illisible</translation>
    </message>
    <message>
        <source>Unknown composer</source>
        <translation>Compositeur inconnu</translation>
    </message>
    <message>
        <source>No catalog of compositions for this composer</source>
        <translation>Pas de catalogue de compositions pour ce compositeur</translation>
    </message>
</context>
</TS>
