' Logbook: the crew manifest entry of a character.
Sub LogbookEntry()
    Dim text
    text = "<b><Name></b>" & vbCrLf
    text = text & NPC.NPCRace & " " & NPC.NPCClass & vbCrLf
    text = text & "<b>Hit Dice:</b> " & NPC.hit_dice & vbCrLf
    text = text & "<b>Speed:</b> " & NPC.speed & vbCrLf
    text = text & "<b>Languages:</b> " & NPC.NPCLanguages & vbCrLf
    text = text & "<b>AC:</b> " & NPC.armor_class & vbCrLf
    text = text & "<b>Saves:</b> " & NPC.saves & vbCrLf
    text = text & "<b>Base Atk:</b> " & NPC.base_attack & vbCrLf
    text = text & "<b>Attack:</b> " & NPC.attack & vbCrLf
    text = text & "<b>Melee:</b> " & NPC.Melee & vbCrLf
    text = text & "<b>Ranged:</b> " & NPC.Ranged & vbCrLf
    text = text & "<b>Special Qualities:</b> " & NPC.NPCSQ & vbCrLf
    text = text & "<b>Abilities:</b> " & NPC.abilities & vbCrLf
    text = text & "<b>Skills:</b> " & NPC.skills & vbCrLf
    text = text & "<b>Feats:</b> " & NPC.Feats & vbCrLf
    text = text & "<b>Possessions:</b> " & NPC.NPCPossessions & vbCrLf
    text = text & "<b>Alignment:</b> " & NPC.Alignment & vbCrLf
    QXMain.DisplayNPCStatBlock text
End Sub
