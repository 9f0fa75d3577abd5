Dim count As Integer ' how many
