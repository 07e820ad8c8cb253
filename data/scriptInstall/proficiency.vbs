' The "Pre-Equipment" event of a character whose classes name the weapons
' they are proficient with (ClassWeaponProficiency in "classbase.vbs"): -4
' on the attack of each carried weapon that neither its classes, its race
' ("Race" under "WeaponProficiency" in the text data, or its "EWP" tag),
' the War domain ("Domain") nor a proficiency feat covers. The weapons
' still carry their table names. A class that names no weapons (one of
' another rule set) leaves every weapon as it is.
Sub NonProficientWeapons()
    Dim known, slot, list, position, weapon, done
    known = ":Unarmed Strike:" & Designer.GetTDS("WeaponProficiency", "Race", "") & _
            Designer.GetTDS("WeaponProficiency", "Domain", "")
    For slot = 0 To 8
        If Trim(NPC.GetClassName(slot)) <> "" Then
            list = Designer.GetTDS("WeaponProficiency", NPC.GetClassName(slot), "")
            If list = "" Then Exit Sub
            known = known & list
        End If
    Next
    known = LCase(known)
    Weapons.InitLoad
    done = ":"
    For position = 1 To Weapons.WeaponCount
        weapon = Weapons.WeaponMod(Weapons.WeaponID(position), "", 0, 0, 0, 2)
        If InStr(done, ":" & weapon & ":") = 0 Then
            done = done & weapon & ":"
            If Not ProficientWith(weapon, known) Then NPC.ModWeapon weapon, "attackbonus", "-4"
        End If
    Next
End Sub

' Whether the known names and groups (in lower case) or a proficiency feat
' cover the weapon. The race's familiar weapons are martial weapons to it;
' the other weapons of its "EWP" tag in the traits file it is proficient
' with. A weapon of no group (none of the rules' weapon files) counts as
' covered.
Function ProficientWith(weapon, known)
    Dim group
    ProficientWith = True
    If InStr(known, ":" & LCase(weapon) & ":") > 0 Then Exit Function
    If NPC.CheckNPCFeatdetail("Exotic Weapon Proficiency", weapon) Then Exit Function
    If NPC.CheckNPCFeatdetail("Martial Weapon Proficiency", weapon) Then Exit Function
    If InStr(LCase(Designer.GetTDS("Race", "FamiliarWeapons", "")), ":" & LCase(weapon) & ":") > 0 Then
        group = "martial"
    ElseIf InStr(RaceExoticWeapons(), ":" & LCase(Trim(weapon)) & ":") > 0 Then
        Exit Function
    ElseIf Designer.IsWeaponType(weapon, "exotic", "T") Then
        group = "exotic"
    ElseIf Designer.IsWeaponType(weapon, "martial", "T") Then
        group = "martial"
    ElseIf Designer.IsWeaponType(weapon, "simple", "T") Then
        If NPC.CheckNPCFeat("Simple Weapon Proficiency") Then Exit Function
        group = "simple"
    Else
        Exit Function
    End If
    ProficientWith = (InStr(known, ":" & group & ":") > 0)
End Function

' The race's "EWP" tag (slot 10 holds the race as the traits file names it),
' trimmed and in lower case, as the weapon designer reads it.
Function RaceExoticWeapons()
    RaceExoticWeapons = LCase(Trim(Designer.GetTraitTag(NPC.GetClassName(10), "Race", "EWP")))
End Function
