' Procedures that feat clauses call by name (RunScript=<procedure>). A
' procedure answers 0 when the feat may be taken and 1 when it may not.

' Extra Turning and Improved Turning need the power to turn or rebuke undead.
Function TurnsUndead()
    If NPC.CheckSA("Turn Undead") Or NPC.CheckSA("Rebuke Undead") Then
        TurnsUndead = 0
    Else
        TurnsUndead = 1
    End If
End Function

' Natural Spell needs wild shape.
Function HasWildShape()
    If NPC.CheckSA("Wild Shape") Then HasWildShape = 0 Else HasWildShape = 1
End Function

' Stunning Fist: once a day per four character levels (at least once); a
' monk's own levels raise the uses as the monk goes up.
Function StunningFistUses()
    Dim uses
    uses = NPC.WorkingNPCLevel \ 4
    If uses < 1 Then uses = 1
    If Not NPC.CheckSA("Stunning Fist") Then NPC.SetAbility "Stunning Fist", "feat", CStr(uses), "day", ""
    StunningFistUses = 0
End Function
