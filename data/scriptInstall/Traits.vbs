' The Designer's include script: run once at start (and by Rebuild Info) to
' fill the main window's trait-driven lists from the trait catalogue.

Sub LoadDesignerData()
    Designer.LoadTraits "traits.txt"
End Sub
